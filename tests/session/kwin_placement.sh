#!/usr/bin/env bash
# On Plasma's Wayland session KWin places the windows: a real headless KWin
# (with Xwayland) on a session bus of the test's own gets, from the chooser,
# a native Wayland program started minimised and another on virtual desktop
# 2, an entry waiting for the native window before it, and an X11 program
# through Xwayland minimised; KWin's own scripting reads each window's state
# back. Then a KWin name on the bus that never
# answers: the program starts at once as anywhere else, and the record says
# KWin did not answer.
#   kwin_placement.sh BUILD_DIR
set -euo pipefail
# On a session bus of its own.
[ "${1:-}" = "--in-bus" ] || exec dbus-run-session -- bash "$0" --in-bus "$@"
build=$(cd "$2" && pwd)
command -v kwin_wayland >/dev/null || { echo "FAILED: no kwin_wayland (scripts/install-deps.sh brings kwin-wayland)"; exit 1; }
command -v weston-terminal >/dev/null || { echo "FAILED: no weston-terminal"; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/session_script.sh"
fail() { echo "FAILED: $*"; [ -f "$work/chooser.err" ] && cat "$work/chooser.err"; exit 1; }

mkdir -m 700 "$work/runtime"
# KWin starts Xwayland only where the X sockets' folder is there, as a booted
# system has it; a fresh container may not have it yet.
[ -d /tmp/.X11-unix ] || mkdir -p -m 1777 /tmp/.X11-unix
mkdir -p "$work/config" "$work/kwin-config"
printf '[Desktops]\nNumber=3\n' >"$work/kwin-config/kwinrc"
# A copy: the installed binary carries a file capability these machines refuse; KWin needs its own name.
mkdir "$work/kwin"
cp "$(command -v kwin_wayland)" "$work/kwin/kwin_wayland"
XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/kwin-config \
  "$work/kwin/kwin_wayland" --virtual --socket wayland-kwin --width 1024 --height 768 --xwayland \
  "sh -c 'echo \$DISPLAY >$work/display'" >"$work/kwin.log" 2>&1 &
kwin=$!
pids+=($kwin)
ping_kwin() { dbus-send --session --print-reply --dest=org.kde.KWin /Scripting org.freedesktop.DBus.Peer.Ping >/dev/null 2>&1; }
waitfor 30 ping_kwin || { cat "$work/kwin.log"; fail "KWin did not start"; }
# KWin starts what it is given once Xwayland is up, with DISPLAY set to it.
waitfor 30 test -s "$work/display" || { cat "$work/kwin.log"; fail "KWin started no Xwayland"; }
display=$(cat "$work/display")

# Each window KWin has, as "pid minimized desktop", read through its own scripting.
windows() {
  # A new name each time: KWin runs a name only once.
  local probe; probe=$(date +%s%N)
  printf '%s\n' '(workspace.windowList ? workspace.windowList() : workspace.clientList()).forEach(function (w) {' \
    '  if (w.pid > 0) print("window " + w.pid + " " + w.minimized + " " + (w.desktops ? w.desktops.length : w.desktop)); });' \
    'print("current " + (workspace.currentDesktop.x11DesktopNumber || workspace.currentDesktop));' \
    >"$work/probe$probe.js"
  dbus-send --session --print-reply --dest=org.kde.KWin /Scripting org.kde.kwin.Scripting.loadScript \
    string:"$work/probe$probe.js" string:"probe$probe" >/dev/null
  dbus-send --session --print-reply --dest=org.kde.KWin /Scripting org.kde.kwin.Scripting.start >/dev/null
  sleep 0.3
  grep -a '^js: window ' "$work/kwin.log" | tail -n 20
}

start() {  # start OPTIONS ENTRIES: the chooser on a profile of [L] entries
  printf '[Options]\nCountdown=0\nDefault=L\n%b[Configurations]\n1=L\n[L]\n%b' "$1" "$2" >"$work/config/VORL.INI"
  env -u SWAYSOCK XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY=wayland-kwin ${display:+DISPLAY=$display} \
    XDG_CURRENT_DESKTOP=KDE XDG_SESSION_TYPE=wayland XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/none" \
    timeout 30 "$build/src/vorlboot" 2>"$work/chooser.err" || fail "the chooser did not end by itself"
  started=($(sed -n 's/.*started program="[^"]*" pid=\([0-9]*\).*/\1/p' "$work/chooser.err"))
  pids+=("${started[@]}")
}
state_of() {  # state_of PID: "minimized desktop" of its window, once it has one
  waitfor 15 sh -c "grep -aq '^js: window $1 ' '$work/kwin.log' || exit 1" 2>/dev/null || true
  windows >/dev/null
  grep -a "^js: window $1 " "$work/kwin.log" | tail -n1 | cut -d' ' -f4-
}
wait_window() {  # wait_window PID
  for _ in $(seq 60); do windows | grep -q "^js: window $1 " && return 0; sleep 0.2; done
  return 1
}

command -v xterm >/dev/null || fail "no xterm"
# The first window of the session, so KWin activates it: KWin follows an X11
# window it activates to its desktop, and the user's desktop must stay.
start '' 'x=X,"xterm" workspace=3\n'
wait_window "${started[0]}" || fail "no window of xterm for desktop 3"
[ "$(state_of "${started[0]}")" = "false 3" ] || fail "xterm is $(state_of "${started[0]}"), not shown on desktop 3"
sleep 1.2  # past the second in which KWin's move to the window's desktop is undone
windows >/dev/null
[ "$(grep -a '^js: current ' "$work/kwin.log" | tail -n1)" = "js: current 1" ] ||
  fail "the user's desktop is now $(grep -a '^js: current ' "$work/kwin.log" | tail -n1)"
echo "an X11 program through Xwayland on desktop 3, the user's desktop left at 1"

# A Qt program picks Wayland on a Wayland session, as the chooser leaves QT_QPA_PLATFORM to it.
qt=/usr/lib/qt6/bin/qdbusviewer
[ -x "$qt" ] || fail "no $qt (qt6-tools-dev-tools)"
start 'StartMinimized=1\n' "t=T,\"weston-terminal\"\nu=U,\"weston-terminal\" workspace=2 normal\nq=Q,\"$qt\"\n"
[ ${#started[@]} -eq 3 ] || fail "the chooser did not start the three programs"
wait_window "${started[2]}" || fail "no window of the Qt program"
[ "$(state_of "${started[2]}" | cut -d' ' -f1)" = "true" ] || fail "the native Qt program is not minimised"
wait_window "${started[0]}" || fail "no window of the minimised terminal"
wait_window "${started[1]}" || fail "no window of the terminal for desktop 2"
[ "$(state_of "${started[0]}")" = "true 1" ] || fail "the minimised terminal is $(state_of "${started[0]}"), not minimised on desktop 1"
[ "$(state_of "${started[1]}")" = "false 2" ] || fail "the other terminal is $(state_of "${started[1]}"), not shown on desktop 2"
grep -q "kwin-scripting=no-answer" "$work/chooser.err" && fail "the record says KWin did not answer"
env XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY=wayland-kwin XDG_CURRENT_DESKTOP=KDE XDG_SESSION_TYPE=wayland \
  XDG_CONFIG_HOME="$work/config" LANG=C "$build/src/vorlcheck" >"$work/check.txt" || true
grep -q "^StartMinimized: yes: on Plasma KWin minimises the windows of each program" "$work/check.txt" ||
  { cat "$work/check.txt"; fail "vorlcheck does not tell that KWin minimises here"; }
echo "native programs (a terminal, a Qt program) minimised and another on desktop 2, through KWin, as vorlcheck tells"

# after=window is met by the native window of the program before, as KWin tells it.
start '' 'a=A,"weston-terminal"\nb=B,"weston-terminal" after=window timeout=20\n'
grep -q 'waited for=window entry="b"' "$work/chooser.err" || fail "the wait for the native window was not met"
echo "after=window met by a native window, through KWin"

command -v xterm >/dev/null || fail "no xterm"
{
  start 'StartMinimized=1\n' 'x=X,"xterm"\n'
  wait_window "${started[0]}" || fail "no window of xterm"
  [ "$(state_of "${started[0]}" | cut -d' ' -f1)" = "true" ] || fail "xterm through Xwayland is not minimised"
  echo "an X11 program through Xwayland minimised"
}

# What the helper loads into KWin is gone once a program's time is up.
loaded() {  # loaded HELPER PROGRAM: one of the helper's scripts for the program (a new one as descendants come)
  for generation in $(seq 10); do
    dbus-send --session --print-reply --dest=org.kde.KWin /Scripting org.kde.kwin.Scripting.isScriptLoaded \
      string:"vorlboot-$1-$2-$generation" | grep -q 'boolean true' && return 0
  done
  return 1
}
env XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY=wayland-kwin weston-terminal >/dev/null 2>&1 &
terminal=$!
pids+=($terminal)
mkdir -m 700 "$work/helper-runtime"
{ echo "$terminal minimized"; sleep 4; } | XDG_RUNTIME_DIR="$work/helper-runtime" "$build/src/vorlboot-workspace" --limit-ms 2000 &
helper=$!
waitfor 5 loaded "$helper" "$terminal" || fail "the helper loaded no script into KWin"
wait "$helper" || fail "the helper ended with $?"
loaded "$helper" "$terminal" && fail "a script is still loaded after its program's time"
[ -z "$(ls -A "$work/helper-runtime")" ] || fail "the helper left its folder behind"
echo "the script was unloaded once its program's time was up"

# A KWin that takes its name and never answers.
kill "$kwin"; wait "$kwin" 2>/dev/null || true
/usr/bin/python3 -c '
import dbus, time
bus = dbus.SessionBus()
bus.request_name("org.kde.KWin")
print("owned", flush=True)
time.sleep(60)' >"$work/stall.out" &
pids+=($!)
waitfor 10 grep -q owned "$work/stall.out" || fail "the stalling peer did not take KWin's name"
began=$(date +%s%N)
start 'StartMinimized=1\n' 't=T,"weston-terminal"\n'
took=$(( ($(date +%s%N) - began) / 1000000 ))
[ ${#started[@]} -eq 1 ] || fail "nothing was started beside a KWin that does not answer"
grep -q "kwin-scripting=no-answer" "$work/chooser.err" || fail "the record does not say that KWin did not answer"
[ "$took" -lt 8000 ] || fail "the start took $took ms beside a KWin that does not answer"
echo "beside a KWin that does not answer the program started in $took ms and the record says so"
