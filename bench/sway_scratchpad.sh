#!/usr/bin/env bash
# How long a program started minimised on sway stands tiled before the
# workspace helper has it moved to the scratchpad: a real headless sway (run
# as a user of the bench's own), the chooser starting weston-terminal
# minimised, and an IPC subscriber timing sway's "new" and "move" window
# events. Prints each run's gap and the median and maximum. Run as root.
#   bench/sway_scratchpad.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(cd "$1" && pwd)
runs=${2:-12}
source "$(dirname "$0")/../tests/support/headless_sway.sh"
work=$(mktemp -d)
trap 'end_headless_sway; rm -rf "$work"' EXIT
start_headless_sway "$work"
mkdir -p "$work/config"
printf '[Options]\nCountdown=0\nDefault=A\nStartMinimized=1\n[Configurations]\n1=A\n[A]\nt=T,"weston-terminal"\n' \
  >"$work/config/VORL.INI"
chmod -R a+rX "$work/config"
cat >"$work/subscriber.py" <<'PY'
import json, socket, struct, sys, time
s = socket.socket(socket.AF_UNIX)
s.connect(sys.argv[1])
def read(n):
    b = b""
    while len(b) < n: b += s.recv(n - len(b))
    return b
def message():
    length, kind = struct.unpack("=II", read(14)[6:])
    return json.loads(read(length))
s.sendall(b"i3-ipc" + struct.pack("=II", 10, 2) + b'["window"]')
message()
print("ready", flush=True)
while True:
    e = message()
    print(time.monotonic_ns(), e["change"], flush=True)
PY
chmod 644 "$work/subscriber.py"
gaps=()
for run in $(seq "$runs"); do
  runuser -u vorl-sway-test -- python3 "$work/subscriber.py" "$swaysock" >"$work/events" &
  subscriber=$!
  for _ in $(seq 100); do grep -q ready "$work/events" && break; sleep 0.05; done
  runuser -u vorl-sway-test -- env -i PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-1 \
    SWAYSOCK="$swaysock" XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/none" "$build/src/vorlboot" 2>"$work/err"
  for _ in $(seq 100); do grep -q ' move' "$work/events" && break; sleep 0.05; done
  kill $(pgrep -P "$subscriber") "$subscriber" 2>/dev/null || true
  wait "$subscriber" 2>/dev/null || true
  gap=$(awk '$2 == "new" && !n {n = $1} $2 == "move" && n {printf "%.1f", ($1 - n) / 1e6; exit}' "$work/events")
  echo "run $run: tiled for ${gap:-?} ms"
  [ -n "$gap" ] && gaps+=("$gap")
  terminal=$(sed -n 's/.*started program="weston-terminal" pid=\([0-9]*\).*/\1/p' "$work/err")
  [ -n "$terminal" ] && kill "$terminal" 2>/dev/null || true
done
printf '%s\n' "${gaps[@]}" | sort -n | awk '{v[NR] = $1} END {printf "runs %d, median %.1f ms, maximum %.1f ms\n", NR, v[int((NR + 1) / 2)], v[NR]}'
