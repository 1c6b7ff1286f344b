#!/usr/bin/env bash
# workspace= on sway goes through sway's IPC: a real headless sway (run as a
# user of the test's own, as sway refuses root) gets a native Wayland program
# started by the chooser on workspace 3 while the user stays on workspace 1,
# and one started minimised goes to the scratchpad.
#   sway_workspace.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
[ "$(id -u)" -eq 0 ] || { echo "skipped: needs root to make sway's user"; exit 77; }
command -v sway >/dev/null || { echo "skipped: no sway"; exit 77; }
command -v weston-terminal >/dev/null || { echo "skipped: no weston-terminal"; exit 77; }
. "$(dirname "$0")/../support/headless_sway.sh"

work=$(mktemp -d)
trap 'end_headless_sway; rm -rf "$work"' EXIT
start_headless_sway "$work"
mine=$work/runtime
mkdir -m 700 "$mine"

mkdir -p "$work/config"
terminals=()
trap '[ ${#terminals[@]} -gt 0 ] && kill "${terminals[@]}" 2>/dev/null; end_headless_sway; rm -rf "$work"' EXIT

# Runs the chooser on a profile of [L] entries; sets $pids, the pid of each
# weston-terminal started, in order.
start() {
  printf '[Options]\nCountdown=0\nDefault=L\n%b[Configurations]\n1=L\n[L]\n%b' "$1" "$2" >"$work/config/VORL.INI"
  env -u DISPLAY -u XDG_CURRENT_DESKTOP XDG_RUNTIME_DIR="$mine" \
    WAYLAND_DISPLAY="$runtime/wayland-1" SWAYSOCK="$swaysock" XDG_SESSION_TYPE=wayland \
    XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/none" \
    timeout 30 "$build/src/vorlboot" 2>"$work/chooser.err" || { cat "$work/chooser.err"; echo "FAILED: the chooser did not end by itself"; exit 1; }
  pids=($(sed -n 's/.*started program="weston-terminal" pid=\([0-9]*\).*/\1/p' "$work/chooser.err"))
  [ ${#pids[@]} -gt 0 ] || { cat "$work/chooser.err"; echo "FAILED: weston-terminal was not started"; exit 1; }
  terminals+=("${pids[@]}")
}

# Where sway put the window of process PID: the name of the workspace that
# holds it ("__i3_scratch" for the scratchpad).
where() {
  swaymsg -s "$swaysock" -t get_tree -r | python3 -c '
import json, sys
def walk(node, workspace):
    if node.get("type") == "workspace":
        workspace = node.get("name")
    if node.get("pid") == int(sys.argv[1]) and node.get("type") in ("con", "floating_con"):
        print(workspace)
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child, workspace)
walk(json.load(sys.stdin), None)' "$1"
}
expect_at() {  # expect_at PID WORKSPACE WHAT
  for _ in $(seq 100); do [ "$(where "$1")" = "$2" ] && break; sleep 0.1; done
  local got
  got=$(where "$1")
  [ "$got" = "$2" ] || { cat "$work/chooser.err"; echo "looked for pid $1"; swaymsg -s "$swaysock" -t get_tree -r | grep -E "\"(app_id|name|pid|type)\"" | tail -20; tail -5 "$work/sway.log"; echo "FAILED: $3 is on workspace '$got', not $2"; exit 1; }
}
focused() {
  swaymsg -s "$swaysock" -t get_workspaces -r | python3 -c 'import json,sys; print([w["name"] for w in json.load(sys.stdin) if w["focused"]][0])'
}

start "" 't=T,"weston-terminal" workspace=3\n'
expect_at "${pids[0]}" 3 "weston-terminal"
[ "$(focused)" = 1 ] || { echo "FAILED: the user was taken to workspace $(focused)"; exit 1; }
echo "weston-terminal opened on workspace 3 while workspace 1 kept the focus"

# Minimised on sway is the scratchpad; a normal entry stays where it opens.
start 'StartMinimized=1\n' 'm=M,"weston-terminal"\nn=N,"weston-terminal" normal\n'
expect_at "${pids[0]}" __i3_scratch "the minimised weston-terminal"
expect_at "${pids[1]}" 1 "the normal weston-terminal"
echo "StartMinimized put weston-terminal in the scratchpad; a normal entry stayed on workspace 1"
echo "1 passed, 0 failed"
