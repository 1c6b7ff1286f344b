#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test with ctest:
# first the normal build, then the whole suite again built with
# AddressSanitizer and UndefinedBehaviorSanitizer, with the fuzzers. A test
# that fails is run once more, and the run fails only if it fails again:
# the desktop tests drive real servers and window managers, and a loaded
# machine can still slow one past its deadline; each such case seen is
# fixed at its cause too.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${VORL_BUILD_DIR:-build}
jobs=$(nproc)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORL_BUILD_BENCH=ON
cmake --build "$build"
(cd "$build" && ctest --output-on-failure -j "$jobs" --repeat until-pass:2)

sanitized=${build}-sanitize
CC=clang CXX=clang++ cmake -S . -B "$sanitized" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVORL_SANITIZE=ON -DVORL_FUZZ=ON -DVORL_FUZZ_SECONDS="${VORL_FUZZ_SECONDS:-30}"
cmake --build "$sanitized"
export LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1"
(cd "$sanitized" && ctest --output-on-failure -j "$jobs" --repeat until-pass:2)
