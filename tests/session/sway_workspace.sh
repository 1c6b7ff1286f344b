#!/usr/bin/env bash
# workspace= on sway goes through sway's IPC: a real headless sway (run as a
# user of the test's own, as sway refuses root) gets a native Wayland program
# started by the chooser on workspace 3 while the user stays on workspace 1.
#   sway_workspace.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
[ "$(id -u)" -eq 0 ] || { echo "skipped: needs root to make sway's user"; exit 77; }
command -v sway >/dev/null || { echo "skipped: no sway"; exit 77; }
command -v weston-terminal >/dev/null || { echo "skipped: no weston-terminal"; exit 77; }
. "$(dirname "$0")/../support/headless_sway.sh"

work=$(mktemp -d)
terminal=""
trap '[ -n "$terminal" ] && kill $terminal 2>/dev/null; end_headless_sway; rm -rf "$work"' EXIT
start_headless_sway "$work"
mine=$work/runtime
mkdir -m 700 "$mine"

mkdir -p "$work/config"
printf '[Options]\nCountdown=0\nDefault=L\n[Configurations]\n1=L\n[L]\nt=T,"weston-terminal" workspace=3\n' \
  >"$work/config/VORL.INI"
env -u DISPLAY -u XDG_CURRENT_DESKTOP XDG_RUNTIME_DIR="$mine" \
  WAYLAND_DISPLAY="$runtime/wayland-1" SWAYSOCK="$swaysock" XDG_SESSION_TYPE=wayland \
  XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/none" \
  timeout 30 "$build/src/vorlboot" 2>"$work/chooser.err" || { cat "$work/chooser.err"; echo "FAILED: the chooser did not end by itself"; exit 1; }
terminal=$(sed -n 's/.*started program="weston-terminal" pid=\([0-9]*\).*/\1/p' "$work/chooser.err")
[ -n "$terminal" ] || { cat "$work/chooser.err"; echo "FAILED: weston-terminal was not started"; exit 1; }

# Where sway put it: the name of the workspace that holds weston-terminal's view.
where() {
  swaymsg -s "$swaysock" -t get_tree -r | python3 -c '
import json, sys
def walk(node, workspace):
    if node.get("type") == "workspace":
        workspace = node.get("name")
    if node.get("app_id") == "org.freedesktop.weston.wayland-terminal":
        print(workspace)
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child, workspace)
walk(json.load(sys.stdin), None)'
}
for _ in $(seq 100); do [ "$(where)" = 3 ] && break; sleep 0.1; done
got=$(where)
focused=$(swaymsg -s "$swaysock" -t get_workspaces -r | python3 -c 'import json,sys; print([w["name"] for w in json.load(sys.stdin) if w["focused"]][0])')
[ "$got" = 3 ] || { cat "$work/chooser.err"; swaymsg -s "$swaysock" -t get_tree -r | grep -E "\"(app_id|name|pid|type)\"" | tail -20; tail -5 "$work/sway.log"; echo "FAILED: weston-terminal is on workspace '$got', not 3"; exit 1; }
[ "$focused" = 1 ] || { echo "FAILED: the user was taken to workspace $focused"; exit 1; }
echo "weston-terminal opened on workspace 3 while workspace 1 kept the focus"
echo "1 passed, 0 failed"
