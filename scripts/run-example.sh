#!/usr/bin/env bash
# Installs what is needed, builds Vorl Boot and runs it on examples/VORL.INI,
# from a temporary config directory so that nothing of yours is touched.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${VORL_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target vorlboot
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "There is no display to show the Vorl Boot window on (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "Run it under a virtual X server instead:  xvfb-run -a bash scripts/run-example.sh" >&2
  exit 1
fi
binary=$(pwd)/$build/src/vorlboot
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp examples/* "$work/"
cd "$work"   # documents named without a path are found here
echo "Running Vorl Boot on a copy of examples/VORL.INI in $work"
XDG_CONFIG_HOME="$work" XDG_CONFIG_DIRS="$work/none" "$binary"
