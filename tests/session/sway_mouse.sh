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
user=vorl-sway-test
id "$user" >/dev/null 2>&1 || useradd -M -s /usr/sbin/nologin "$user"

work=$(mktemp -d)
chmod 755 "$work"
runtime=$work/sway-runtime
mkdir -m 700 "$runtime"
chown "$user" "$runtime"
mine=$work/runtime
mkdir -m 700 "$mine"
printf 'xwayland disable\n' >"$work/sway.conf"
chmod 644 "$work/sway.conf"
runuser -u "$user" -- env -i PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$runtime" WLR_BACKENDS=headless \
  WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -d -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
sway_pid=$!
# runuser waits for sway as its child: end that child, by its pid.
trap 'kill $(pgrep -P $sway_pid) $sway_pid 2>/dev/null || true; wait $sway_pid 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do ls "$runtime"/sway-ipc.*.sock >/dev/null 2>&1 && [ -S "$runtime/wayland-1" ] && break; sleep 0.1; done
swaysock=$(ls "$runtime"/sway-ipc.*.sock 2>/dev/null | head -n1)
[ -n "$swaysock" ] || { tail "$work/sway.log"; echo "FAILED: sway did not start"; exit 1; }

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
