#!/usr/bin/env bash
# The mouse setting on sway goes through sway's own IPC: a real headless
# sway (run as a user of the test's own, as sway refuses root) gets the
# command, and answers it; with XDG_CURRENT_DESKTOP=sway and, as Debian's
# sway.desktop starts it, with XDG_CURRENT_DESKTOP unset and only SWAYSOCK.
#   sway_mouse.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
[ "$(id -u)" -eq 0 ] || { echo "skipped: needs root to make sway's user"; exit 77; }
command -v sway >/dev/null || { echo "skipped: no sway"; exit 77; }
. "$(dirname "$0")/../support/headless_sway.sh"

work=$(mktemp -d)
trap 'end_headless_sway; rm -rf "$work"' EXIT
start_headless_sway "$work"
mine=$work/runtime
mkdir -m 700 "$mine"

mkdir -p "$work/config"
for desktop in sway ""; do
  for setting in 1 0; do
    printf '[Options]\nCountdown=0\nDefault=L\n[Configurations]\n1=L\n[L]\nSwapMouse=%s\n' "$setting" >"$work/config/VORL.INI"
    env -u DISPLAY -u XDG_CURRENT_DESKTOP ${desktop:+XDG_CURRENT_DESKTOP=$desktop} XDG_RUNTIME_DIR="$mine" \
      WAYLAND_DISPLAY="$runtime/wayland-1" SWAYSOCK="$swaysock" XDG_SESSION_TYPE=wayland \
      XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/none" \
      timeout 30 "$build/src/vorlboot" 2>/dev/null || { echo "FAILED: the chooser did not end by itself"; exit 1; }
  done
done
got=$(grep -o "Handling command 'input type:pointer left_handed [a-z]*'" "$work/sway.log" | awk '{print $NF}' | tr -d "'" | tr '\n' ' ')
[ "$got" = "enabled disabled enabled disabled " ] ||
  { echo "FAILED: sway got: $got(wanted enabled, disabled, with and without XDG_CURRENT_DESKTOP)"; exit 1; }
echo "sway got left_handed enabled, then disabled, named as sway and by its socket alone"
echo "1 passed, 0 failed"
