#!/usr/bin/env bash
# Installs what is needed, builds Vorl Boot and runs it on examples/VORL.INI,
# from a temporary config directory so that nothing of yours is touched.
# Without a display it runs on a private X server with a window manager,
# takes screenshots into the build directory, lets the count reach zero and
# prints what was started.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${VORL_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target vorlboot vorlcheck
binary=$(pwd)/$build/src/vorlboot
check=$(pwd)/$build/src/vorlcheck
shots=$(pwd)/$build
work=$(mktemp -d)
cp examples/* "$work/"
export XDG_CONFIG_HOME="$work" XDG_CONFIG_DIRS="$work/none"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  trap 'rm -rf "$work"' EXIT
  cd "$work"   # documents named without a path are found here
  echo "Running Vorl Boot on a copy of examples/VORL.INI in $work"
  exec "$binary"
fi

# No display: a private X server and window manager, for as long as we run.
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$work/display")
unset WAYLAND_DISPLAY XDG_SESSION_TYPE
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
sleep 0.5
echo "No display: running Vorl Boot on a private X server ($DISPLAY) with openbox,"
echo "on a copy of examples/VORL.INI in $work."
echo
{ "$check" "$work/VORL.INI" || true; } | sed -n '/^Configuration "Desktop"/,/^$/p;/^Configuration "Always"/,/^$/p' |
  sed 's/^/  vorlcheck: /'
(cd "$work" && exec "$binary") &
chooser=$!
xdotool search --sync --onlyvisible --name '^Vorl Boot$' >/dev/null
sleep 1.5   # a tick or two, so that the count has moved
import -window root "$shots/example-chooser.png"
echo "Screenshot of the chooser: $shots/example-chooser.png"
echo "Waiting for the count to reach zero..."
wait "$chooser" && status=0 || status=$?
sleep 0.5
import -window root "$shots/example-started.png"
echo "Vorl Boot ended with status $status. Screenshot after the start: $shots/example-started.png"
echo "Started on $DISPLAY:"
for env in /proc/[0-9]*/environ; do
  pid=${env#/proc/}; pid=${pid%/environ}
  { tr '\0' '\n' <"$env"; } 2>/dev/null | grep -qx "DISPLAY=$DISPLAY" || continue
  args=$({ tr '\0' ' ' <"/proc/$pid/cmdline"; } 2>/dev/null) || continue
  case "$args" in Xvfb*|openbox*|xdotool*|import*|"") continue ;; esac
  echo "  $pid: $args"
  pids=("$pid" "${pids[@]}")   # ended before the server they show on
done
exit "$status"
