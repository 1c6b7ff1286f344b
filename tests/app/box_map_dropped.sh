#!/usr/bin/env bash
# A box whose request to be mapped a window manager took and dropped, as
# openbox does with one that comes while it starts, is shown once a window
# manager that acts on it runs: the real chooser's refused-entry box on an
# Xvfb of its own, the part of a starting manager taken by a helper that
# drops every map request, then a real openbox.
#   box_map_dropped.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
command -v openbox >/dev/null && command -v xdotool >/dev/null || { echo "skipped: no openbox or xdotool"; exit 77; }

work=$(mktemp -d)
xvfb= wm= holder= chooser=
trap 'for p in $chooser $wm $holder; do kill $p 2>/dev/null; done; [ -n "$xvfb" ] && { kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; }; rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }
until_true() {  # until_true SECONDS COMMAND...: true once COMMAND is, false at the limit
  local limit=$(( $1 * 10 )); shift
  for _ in $(seq "$limit"); do "$@" && return 0; sleep 0.1; done
  return 1
}
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
until_true 10 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=:$(head -n1 "$work/display")

"$build/tests/helpers/vorl_x_holder" --redirect >"$work/holder" &
holder=$!
until_true 10 grep -q '^ready' "$work/holder" || fail "the helper took no window manager's part"

mkdir -p "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
printf '[Options]\r\nCountdown=0\r\nDefault=Beta\r\n[Configurations]\r\n1=Beta\r\n[Beta]\r\nMissing=Missing,"/nonexistent/prog"\r\n' \
  >"$work/config/VORL.INI"
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=C.UTF-8 XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/none" \
  XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime" XDG_CURRENT_DESKTOP=Test \
  timeout 120 "$build/src/vorlboot" 2>"$work/chooser.log" &
chooser=$!
box_request() { grep -q '^map-request' "$work/holder"; }
until_true 60 box_request || fail "the box asked no map: $(cat "$work/chooser.log")"
id=$(sed -n 's/^map-request //p' "$work/holder" | head -n1)
# The request dies with the manager that took it; the next knows nothing of it.
kill $holder; wait $holder 2>/dev/null || true; holder=
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
viewable() { xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; }
until_true 30 viewable || fail "the box was never shown: $(xwininfo -id "$id" | grep 'Map State')"
[ "$(xdotool getwindowname "$id")" = Error ] || fail "the window shown is $(xdotool getwindowname "$id")"
timeout 30 xdotool windowactivate --sync "$id" key Return
status=0
wait $chooser || status=$?
chooser=
[ $status = 0 ] || fail "the chooser ended with $status: $(cat "$work/chooser.log")"
echo "passed"
