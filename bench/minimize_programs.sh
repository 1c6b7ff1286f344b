#!/usr/bin/env bash
# The minimise benchmark over the programs people start at login, under
# openbox, xfwm4 and marco: one row per program and window manager with the
# runs in which its window was ever mapped, and the median and maximum time
# it was mapped before it was unmapped iconic; then the runs in which it was
# shown again within 4 s of being iconic, and for how long.
#   bench/minimize_programs.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(cd "$1" && pwd)
runs=${2:-5}
HOME=$(mktemp -d)
export HOME LANG=C.UTF-8
trap 'rm -rf "$HOME"' EXIT
for wm in openbox xfwm4 marco; do
  for pair in gedit:gedit gnome-text-editor:gnome-text-editor mousepad:mousepad pluma:pluma evince:evince \
              firefox-esr:Navigator qterminal:qterminal /usr/lib/qt6/bin/qdbusviewer:qdbusviewer \
              gnome-terminal:gnome-terminal-server xterm:xterm; do
    program=${pair%%:*} class=${pair##*:}
    command -v "$program" >/dev/null || { echo "| $(basename "$program") | $wm | not installed |"; continue; }
    out=$(timeout 600 dbus-run-session -- "$build/bench/bench_minimize" "$runs" "$program" "$class" "$wm" 2>/dev/null || true)
    flashes=$(echo "$out" | awk -F'|' '/ever mapped \(a flash\)/ {gsub(/ /, "", $3); print $3}')
    mapped=$(echo "$out" | awk -F'|' '/time mapped before/ {gsub(/ /, "", $4); gsub(/ /, "", $5); print $4 " / " $5}')
    never=$(echo "$out" | awk -F'|' '/marked before mapping: never iconic/ {gsub(/ /, "", $3); print $3}')
    again=$(echo "$out" | awk -F'|' '/runs shown again within 4 s/ {gsub(/ /, "", $3); print $3}')
    againMs=$(echo "$out" | awk -F'|' '/time shown again within those 4 s/ {gsub(/ /, "", $4); gsub(/ /, "", $5); print $4 " / " $5}')
    echo "| $(basename "$program") | $wm | $flashes/$runs | $mapped | never iconic: $never | shown again: $again/$runs | $againMs |"
  done
done
