#!/usr/bin/env bash
# Runs each fuzzer (or the ones named) for SECONDS, default 300:
#   bash scripts/fuzz.sh [SECONDS] [profile|str_to_int|launch_entry|split_command|read_path|sway_event ...]
# A crash or hang leaves its input as crash-*/timeout-* in the working
# directory: fix it, then keep the input in fuzz/regressions/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(profile str_to_int launch_entry split_command read_path sway_event)
bash scripts/install-deps.sh
build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVORL_SANITIZE=ON -DVORL_FUZZ=ON -DVORL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build"
for t in "${targets[@]}"; do
  mkdir -p "$build/fuzz/corpus/$t"
  echo "== $t for ${seconds}s"
  "$build/fuzz/${t}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    "$build/fuzz/corpus/$t" "fuzz/corpus/$t"
done
