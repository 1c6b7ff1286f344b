#!/usr/bin/env bash
# Takes docs/screenshot.png: the window on examples/VORL.INI under an Xvfb of
# its own. Needs imagemagick's import (installed if missing).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
if ! command -v import >/dev/null; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get install -y -qq --no-install-recommends imagemagick
fi
build=${VORL_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target vorlboot
work=$(mktemp -d)
cp examples/* "$work/"
# The example's own count (10): the window is read long before it ends.
export DISPLAY=:$((100 + RANDOM % 400))
Xvfb "$DISPLAY" -screen 0 640x480x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb $app 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
(cd "$work" && XDG_CONFIG_HOME="$work" XDG_CONFIG_DIRS="$work/none" "$OLDPWD/$build/src/vorlboot") &
app=$!
for _ in $(seq 50); do
  id=$(xwininfo -root -children | awk '/"Vorl Boot": \("vorlboot"/ {print $1; exit}')
  [ -n "$id" ] && break
  sleep 0.1
done
sleep 1.5   # two ticks, so the count has moved
import -window "$id" docs/screenshot.png
echo "wrote docs/screenshot.png"
