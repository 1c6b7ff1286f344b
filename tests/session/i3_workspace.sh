#!/usr/bin/env bash
# On i3 (X11, sway's IPC) the workspace helper places the windows: a real i3
# on Xvfb gets, from the chooser, an xterm on workspace 3 while the user stays
# on workspace 1, and, with StartMinimized, one in the scratchpad (i3's
# minimised state) beside a normal one that stays where it opens. i3's events
# name the X window alone, so each program is found by the window's owner the
# X server knows. Its socket is found once on the root window, once in I3SOCK.
#   i3_workspace.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
command -v i3 >/dev/null || { echo "FAILED: no i3 (scripts/install-deps.sh brings i3-wm)"; exit 1; }
command -v xterm >/dev/null || { echo "FAILED: no xterm"; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/session_script.sh"
fail() { echo "FAILED: $*"; [ -f "$work/chooser.err" ] && cat "$work/chooser.err"; tail -5 "$work/i3.log"; exit 1; }

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
waitfor 30 test -s "$work/display" || fail "Xvfb did not start"
display=:$(cat "$work/display")
printf 'font pango:monospace 8\nworkspace_auto_back_and_forth no\n' >"$work/i3.conf"
DISPLAY=$display i3 -c "$work/i3.conf" >"$work/i3.log" 2>&1 &
pids+=($!)
socket() { DISPLAY=$display i3 --get-socketpath 2>/dev/null; }
answers() { local s; s=$(socket) && [ -n "$s" ] && i3-msg -s "$s" -t get_version >/dev/null 2>&1; }
waitfor 30 answers || fail "i3 did not start"
i3sock=$(socket)

mkdir -p "$work/config"
# Runs the chooser on a profile of [L] entries, with the environment given
# after the two profile parts; sets $started, the pid of each xterm, in order.
start() {
  printf '[Options]\nCountdown=0\nDefault=L\n%b[Configurations]\n1=L\n[L]\n%b' "$1" "$2" >"$work/config/VORL.INI"
  shift 2
  env -u WAYLAND_DISPLAY -u XDG_CURRENT_DESKTOP -u SWAYSOCK -u I3SOCK DISPLAY="$display" XDG_SESSION_TYPE=x11 \
    DBUS_SESSION_BUS_ADDRESS=unix:path=/dev/null/none XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/none" "$@" \
    timeout 30 "$build/src/vorlboot" 2>"$work/chooser.err" || fail "the chooser did not end by itself"
  started=($(sed -n 's/.*started program="xterm" pid=\([0-9]*\).*/\1/p' "$work/chooser.err"))
  [ ${#started[@]} -gt 0 ] || fail "xterm was not started"
  pids+=("${started[@]}")
}

# The workspace that holds the window titled TITLE ("__i3_scratch" for the scratchpad).
where() {
  i3-msg -s "$i3sock" -t get_tree | python3 -c '
import json, sys
def walk(node, workspace):
    if node.get("type") == "workspace":
        workspace = node.get("name")
    if (node.get("window_properties") or {}).get("title") == sys.argv[1]:
        print(workspace)
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child, workspace)
walk(json.load(sys.stdin), None)' "$1"
}
at() { [ "$(where "$1")" = "$2" ]; }
expect_at() {  # expect_at TITLE WORKSPACE
  waitfor 10 at "$1" "$2" || fail "the xterm $1 is on workspace '$(where "$1")', not $2"
}
focused() {
  i3-msg -s "$i3sock" -t get_workspaces | python3 -c 'import json,sys; print([w["name"] for w in json.load(sys.stdin) if w["focused"]][0])'
}

start "" 't=T,"xterm -T vorl-three" workspace=3\n'
expect_at vorl-three 3
[ "$(focused)" = 1 ] || fail "the user was taken to workspace $(focused)"
echo "xterm opened on workspace 3 while workspace 1 kept the focus (the socket found on the root window)"

start 'StartMinimized=1\n' 'm=M,"xterm -T vorl-minimised"\nn=N,"xterm -T vorl-normal" normal\n' I3SOCK="$i3sock"
expect_at vorl-minimised __i3_scratch
expect_at vorl-normal 1
echo "StartMinimized put xterm in the scratchpad; a normal entry stayed on workspace 1 (the socket from I3SOCK)"
echo "1 passed, 0 failed"
