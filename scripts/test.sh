#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test with ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${VORL_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORL_BUILD_BENCH=ON
cmake --build "$build"
cd "$build"
ctest --output-on-failure -j "$(nproc)"
