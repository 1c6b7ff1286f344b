#!/usr/bin/env bash
# The chooser's window stands centred on the screen from its first map under
# KWin, as X11 (kwin_x11 on an Xvfb) and on Plasma's Wayland session
# (kwin_wayland, the window through Xwayland): KWin makes the frame 1 x 1
# first, and a position worked out from that frame put the window's corner at
# the centre in some runs. A race, so several runs each.
#   kwin_centred.sh BUILD_DIR
set -euo pipefail
[ "${1:-}" = "--in-bus" ] || exec dbus-run-session -- bash "$0" --in-bus "$@"
build=$(cd "$2" && pwd)
runs=${VORL_KWIN_RUNS:-6}
for tool in kwin_x11 kwin_wayland Xvfb xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "FAILED: no $tool (scripts/install-deps.sh brings it)"; exit 1; }
done

source "$(dirname "${BASH_SOURCE[0]}")/session_script.sh"
fail() { echo "FAILED: $*"; exit 1; }
mkdir -m 700 "$work/runtime"
mkdir -p "$work/config" "$work/kwin-config" "$work/kwin"
[ -d /tmp/.X11-unix ] || mkdir -p -m 1777 /tmp/.X11-unix
printf '[Options]\nCountdown=600\nDefault=A\n[Configurations]\n1=A\n' >"$work/config/VORL.INI"

# The frame's place and size as "x y width height": the window's, widened by
# the extents KWin gives the frame.
frame_of() {
  local w=$1 x y width height l=0 r=0 t=0 b=0
  eval "$(xdotool getwindowgeometry --shell "$w" | sed -n 's/^X=/x=/p; s/^Y=/y=/p; s/^WIDTH=/width=/p; s/^HEIGHT=/height=/p')"
  read -r l r t b < <(xprop -id "$w" _NET_FRAME_EXTENTS | sed -n 's/.*= \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)/\1 \2 \3 \4/p'; echo 0 0 0 0)
  echo "$((x - l)) $((y - t)) $((width + l + r)) $((height + t + b))"
}
# Whether the frame's centre is the screen's, to a pixel.
centred() {  # centred X Y WIDTH HEIGHT SCREEN_WIDTH SCREEN_HEIGHT
  local dx=$((2 * $1 + $3 - $5)) dy=$((2 * $2 + $4 - $6))
  [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]
}
# Runs the chooser RUNS times on a display (WIDTHxHEIGHT): its frame comes
# to the screen's centre and stays there.
centred_runs() {  # centred_runs WHERE WIDTH HEIGHT ENV...
  local where=$1 width=$2 height=$3; shift 3
  for run in $(seq "$runs"); do
    env "$@" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/none" \
      XDG_CURRENT_DESKTOP=KDE "$build/src/vorlboot" 2>"$work/chooser.err" &
    local chooser=$! w="" seen=""
    pids+=($chooser)
    for _ in $(seq 300); do
      w=$(env "$@" xdotool search --onlyvisible --name '^Vorl Boot$' 2>/dev/null | head -n1) || true
      [ -n "$w" ] && seen=$(export "$@"; frame_of "$w") && centred $seen "$width" "$height" && break
      sleep 0.01
    done
    [ -n "$w" ] || { cat "$work/chooser.err"; fail "$where: no window in run $run"; }
    centred $seen "$width" "$height" || fail "$where, run $run: the frame stands at $seen, not centred on ${width}x$height"
    sleep 1
    seen=$(export "$@"; frame_of "$w")
    centred $seen "$width" "$height" || fail "$where, run $run: the frame moved to $seen from the centre"
    kill "$chooser"; wait "$chooser" 2>/dev/null || true
  done
  echo "$where: centred in $runs of $runs runs"
}

# kwin_x11 on an X server of its own.
display=
for n in $(seq 120 200); do [ -e "/tmp/.X11-unix/X$n" ] || { display=":$n"; break; }; done
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
waitfor 10 xdpyinfo -display "$display" >/dev/null 2>&1 || fail "Xvfb did not start"
DISPLAY=$display XDG_CONFIG_HOME="$work/kwin-config" kwin_x11 --replace >"$work/kwin_x11.log" 2>&1 &
pids+=($!)
wm_there() { xprop -display "$display" -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# Its outputs are read once it tells the work area: a window mapped before
# is placed by KWin's own policy.
work_area() { xprop -display "$display" -root _NET_WORKAREA 2>/dev/null | grep -q '= 0, 0, 1280, 1024'; }
waitfor 30 wm_there || { cat "$work/kwin_x11.log"; fail "kwin_x11 did not start"; }
centred_runs kwin_x11 1280 1024 DISPLAY="$display"

# kwin_wayland with Xwayland, the chooser through it as on Plasma's Wayland session.
cp "$(command -v kwin_wayland)" "$work/kwin/kwin_wayland"
XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/kwin-config \
  "$work/kwin/kwin_wayland" --virtual --socket wayland-centred --width 1280 --height 1024 --xwayland \
  "sh -c 'echo \$DISPLAY >$work/display'" >"$work/kwin.log" 2>&1 &
pids+=($!)
waitfor 30 test -s "$work/display" || { cat "$work/kwin.log"; fail "KWin started no Xwayland"; }
centred_runs kwin_wayland 1280 1024 DISPLAY="$(cat "$work/display")" WAYLAND_DISPLAY=wayland-centred \
  XDG_SESSION_TYPE=wayland
