#!/usr/bin/env bash
# On GNOME's Wayland session the project's own Shell extension places the
# windows: a real headless GNOME Shell (with Xwayland on demand) on a session
# bus of the test's own, beside a logind mock on a system bus of its own.
# vorlcheck tells the truth with the extension absent, installed and off,
# on, and turned off again; with it off the chooser starts as anywhere and
# the record says so once; with it on, native and X11 programs started
# minimised are never on screen, one goes to workspace 3 (made, where there
# are 2), after=window is met by a native window, and a client that did not
# start a program cannot have it placed. A probe extension of the test's
# own reads back what the Shell knows of each window.
#   gnome_shell_placement.sh BUILD_DIR
set -euo pipefail
[ "${1:-}" = "--in-bus" ] || exec dbus-run-session -- bash "$0" --in-bus "$@"
build=$(cd "$2" && pwd)
source_dir=$(cd "$(dirname "$0")" && pwd)
uuid=vorlboot@vorlboot.org
display= xauthority=
for needed in gnome-shell weston-terminal xterm gdbus dbus-daemon; do
  command -v "$needed" >/dev/null || { echo "FAILED: no $needed (scripts/install-deps.sh brings it)"; exit 1; }
done
/usr/bin/python3 -c 'import dbusmock' 2>/dev/null || { echo "FAILED: no python3-dbusmock"; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/session_script.sh"
fail() { echo "FAILED: $*"; [ -f "$work/chooser.err" ] && cat "$work/chooser.err"; exit 1; }

# The Shell wants a logind that knows its session: a mock on a system bus of our own.
cat >"$work/system.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$work/system_bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
    <allow user="*"/>
  </policy>
</busconfig>
CONF
dbus-daemon --config-file="$work/system.conf" --nofork --nopidfile >"$work/system-bus.log" 2>&1 &
pids+=($!)
waitfor 20 test -S "$work/system_bus" || fail "the system bus did not start"
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$work/system_bus
/usr/bin/python3 -m dbusmock --system --template logind >"$work/logind.log" 2>&1 &
pids+=($!)
logind() { gdbus call --system --dest org.freedesktop.login1 --object-path /org/freedesktop/login1 "$@"; }
waitfor 30 logind --method org.freedesktop.DBus.Peer.Ping >/dev/null 2>&1 || { cat "$work/logind.log"; fail "no logind mock"; }
logind --method org.freedesktop.DBus.Mock.AddSession c1 seat0 "$(id -u)" "$(id -un)" true >/dev/null
[ -d /run/systemd/seats ] || mkdir -p /run/systemd/seats

# Two fixed workspaces; settings in a file of our own.
mkdir -p -m 700 "$work/runtime"
mkdir -p "$work/config/glib-2.0/settings" "$work/data/gnome-shell/extensions" "$work/home"
printf '[org/gnome/mutter]\ndynamic-workspaces=false\n[org/gnome/desktop/wm/preferences]\nnum-workspaces=2\n' \
  >"$work/config/glib-2.0/settings/keyfile"
cp -r "$build/gnome-shell/$uuid" "$work/data/gnome-shell/extensions/"
cp -r "$source_dir/gnome_probe" "$work/data/gnome-shell/extensions/probe@tests.vorlboot.org"
[ -d /tmp/.X11-unix ] || mkdir -p -m 1777 /tmp/.X11-unix
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime GSETTINGS_BACKEND=keyfile
export XDG_DATA_DIRS=$work/data:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}
export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_ID=c1
unset DISPLAY WAYLAND_DISPLAY SWAYSOCK

check() {  # check: vorlcheck, in English, on a profile that minimises and places, into check.txt
  printf '[Options]\nCountdown=0\nDefault=L\nStartMinimized=1\n[Configurations]\n1=L\n[L]\nt=T,"weston-terminal" workspace=2\n' \
    >"$work/config/VORL.INI"
  env ${display:+DISPLAY=$display} ${xauthority:+XAUTHORITY=$xauthority} LANG=C "$build/src/vorlcheck" >"$work/check.txt" 2>&1 || true
}
says() {  # says LINE-START WORDS: the report's line says them
  grep "^$1" "$work/check.txt" | grep -qF -- "$2" || { cat "$work/check.txt"; fail "vorlcheck's $1 line does not say: $2"; }
}

# No Shell answers yet: as if the extension were not installed.
check
says "StartMinimized:" "install the package vorlboot-gnome-shell"
says "StartMinimized:" "gnome-extensions enable $uuid"
echo "without the extension vorlcheck says how to install it and turn it on"

WAYLAND_DISPLAY= gnome-shell --headless --wayland --virtual-monitor 1280x1024 --wayland-display=wayland-gnome \
  --sm-disable >"$work/shell.log" 2>&1 &
shell=$!
pids+=($shell)
shell_call() {  # shell_call METHOD ARGS...: org.gnome.Shell.Extensions
  gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell --method "org.gnome.Shell.Extensions.$@"
}
state() { shell_call GetExtensionInfo "$1" | sed -n "s/.*'state': <\([0-9.]*\)>.*/\1/p"; }
shell_up() { kill -0 "$shell" 2>/dev/null || { cat "$work/shell.log"; fail "GNOME Shell ended"; }; [ -n "$(state "$uuid" 2>/dev/null)" ]; }
# A loaded machine may take long; a Shell that does not come is a failure.
waitfor 120 shell_up || { cat "$work/shell.log"; fail "GNOME Shell did not start, or does not see the extension"; }
export WAYLAND_DISPLAY=wayland-gnome

# The test's own probe, on from the start: what the Shell knows of each window.
shell_call EnableExtension probe@tests.vorlboot.org >/dev/null
probe() { gdbus call --session --dest org.gnome.Shell --object-path /org/vorlboot/TestProbe --method org.vorlboot.TestProbe.Windows 2>/dev/null |
  sed -e "s/^('//" -e "s/',)\$//" | sed 's/\\n/\n/g'; }
waitfor 20 sh -c "gdbus call --session --dest org.gnome.Shell --object-path /org/vorlboot/TestProbe --method org.vorlboot.TestProbe.Windows >/dev/null 2>&1" ||
  fail "the probe extension did not come"
window_of() {  # window_of PID: "minimized workspace shown client" once the Shell has its window
  local line
  for _ in $(seq 300); do
    line=$(probe | awk -v pid="$1" '$1 == pid { $1 = ""; print substr($0, 2); exit }')
    [ -n "$line" ] && { echo "$line"; return 0; }
    sleep 0.1
  done
  return 1
}
shown() {  # shown PID: until the probe has seen its window on screen
  for _ in $(seq 300); do
    probe | awk -v pid="$1" '$1 == pid && $4 == "true" { found = 1 } END { exit !found }' && return 0
    sleep 0.1
  done
  return 1
}

# Installed, not on.
[ "$(state "$uuid")" = "6.0" ] || [ "$(state "$uuid")" = "2.0" ] || fail "the extension is in state $(state "$uuid") before it was turned on"
check
says "StartMinimized:" "is installed but not on: gnome-extensions enable $uuid"
says "    options:" "is installed but not on: gnome-extensions enable $uuid"
start() {  # start OPTIONS ENTRIES: the chooser on a profile of [L] entries
  printf '[Options]\nCountdown=0\nDefault=L\n%b[Configurations]\n1=L\n[L]\n%b' "$1" "$2" >"$work/config/VORL.INI"
  env ${display:+DISPLAY=$display} ${xauthority:+XAUTHORITY=$xauthority} \
    timeout 60 "$build/src/vorlboot" 2>"$work/chooser.err" || fail "the chooser did not end by itself"
  started=($(sed -n 's/.*started program="[^"]*" pid=\([0-9]*\).*/\1/p' "$work/chooser.err"))
  pids+=("${started[@]}")
}
start 'StartMinimized=1\n' 'a=A,"weston-terminal"\nb=B,"weston-terminal" workspace=2\n'
[ ${#started[@]} -eq 2 ] || fail "with the extension off the chooser did not start both programs"
[ "$(grep -c "gnome-shell-extension=off uuid=$uuid" "$work/chooser.err")" -eq 1 ] ||
  fail "the record does not say once that the extension is off"
[ "$(state "$uuid")" = "1.0" ] && fail "the chooser turned the extension on"
# As the probe sees a window that is shown: the native one without the extension.
shown "${started[0]}" || fail "without the extension the native terminal is \"$(window_of "${started[0]}")\", not shown as it comes"
kill "${started[@]}" 2>/dev/null || true
echo "installed and off: the chooser starts as elsewhere, the record says so once, vorlcheck says how to turn it on"

shell_call EnableExtension "$uuid" >/dev/null
waitfor 20 sh -c "[ \"\$(gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell --method org.gnome.Shell.Extensions.GetExtensionInfo $uuid | sed -n \"s/.*'state': <\\([0-9.]*\\)>.*/\\1/p\")\" = 1.0 ]" ||
  { shell_call GetExtensionInfo "$uuid"; cat "$work/shell.log"; fail "the extension did not turn on"; }
check
says "StartMinimized:" "the Vorl Boot Shell extension minimises the windows of each program"
says "    options:" "through the Vorl Boot Shell extension"

# The Shell offers an X display from the start and starts Xwayland at its first client.
waitfor 60 grep -q "Using public X11 display" "$work/shell.log" || { cat "$work/shell.log"; fail "no Xwayland"; }
display=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$work/shell.log" | tail -n1)
xauthority=$(ls "$work/runtime"/.mutter-Xwaylandauth.* | head -n1)

start 'StartMinimized=1\n' 'a=A,"weston-terminal"\nx=X,"xterm"\nb=B,"weston-terminal" workspace=3 normal\n'
[ ${#started[@]} -eq 3 ] || fail "the chooser did not start the three programs"
grep -q "gnome-shell-extension=" "$work/chooser.err" && fail "the record says the extension is not on"
a=$(window_of "${started[0]}") || fail "no window of the minimised terminal"
x=$(window_of "${started[1]}") || fail "no window of the minimised xterm"
b=$(window_of "${started[2]}") || fail "no window of the terminal for workspace 3"
# What was once drawn stays told: a window shown after theirs came means the Shell has drawn since.
weston-terminal >/dev/null 2>&1 &
witness=$!
pids+=($witness)
shown "$witness" || fail "the witness terminal was not shown"
a=$(window_of "${started[0]}"); x=$(window_of "${started[1]}"); b=$(window_of "${started[2]}")
[ "$a" = "true 1 false wayland" ] || fail "the native terminal is \"$a\", not minimised and never shown on workspace 1"
[ "$x" = "true 1 false x11" ] || fail "xterm is \"$x\", not minimised and never shown on workspace 1"
[ "${b% *}" = "false 3 false" ] || fail "the other terminal is \"$b\", not on workspace 3 (out of sight)"
echo "a native and an X11 program minimised, never on screen; another on workspace 3, made for it"

start '' 'c=C,"weston-terminal"\nd=D,"weston-terminal" after=window timeout=30\n'
grep -q 'waited for=window entry="d"' "$work/chooser.err" || fail "the wait for the native window was not met"
echo "after=window met by a native window, through the extension"

# Only the program's starter may have it placed: here gdbus asks for a program it did not start.
sleep 30 &
stranger=$!
pids+=($stranger)
gdbus call --session --dest org.gnome.Shell --object-path /org/vorlboot/Placer --method org.vorlboot.Placer.Place \
  "$stranger" true 0 5000 >"$work/stranger.out" 2>&1 && fail "another client had a program it did not start placed"
grep -q "only a program the caller started" "$work/stranger.out" || { cat "$work/stranger.out"; fail "not refused for its starter"; }
echo "a client cannot have a program placed that it did not start"

shell_call DisableExtension "$uuid" >/dev/null
waitfor 20 sh -c "gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell --method org.gnome.Shell.Extensions.GetExtensionInfo $uuid | grep -q \"'state': <2.0>\"" ||
  fail "the extension did not turn off"
check
says "StartMinimized:" "is installed but not on: gnome-extensions enable $uuid"
echo "turned off again, vorlcheck says how to turn it on"

# A Shell that says the extension is on and then never answers a request:
# the first program costs one call's limit, the others none, and all start.
kill "$shell"; wait "$shell" 2>/dev/null || true
/usr/bin/python3 -c '
import dbus, dbus.service, dbus.mainloop.glib
from gi.repository import GLib
dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()
class Shell(dbus.service.Object):
    @dbus.service.method("org.gnome.Shell.Extensions", in_signature="s", out_signature="a{sv}")
    def GetExtensionInfo(self, uuid):
        return {"state": dbus.Double(1.0)}
class Placer(dbus.service.Object):
    @dbus.service.method("org.vorlboot.Placer", in_signature="ubuu", out_signature="",
                         async_callbacks=("reply", "error"))
    def Place(self, pid, minimize, workspace, limit, reply, error):
        print("asked", pid, flush=True)
name = dbus.service.BusName("org.gnome.Shell", bus)
shell, placer = Shell(bus, "/org/gnome/Shell"), Placer(bus, "/org/vorlboot/Placer")
print("owned", flush=True)
GLib.timeout_add_seconds(120, lambda: GLib.MainLoop().quit())
GLib.MainLoop().run()' >"$work/stall.out" 2>&1 &
pids+=($!)
waitfor 20 grep -q owned "$work/stall.out" || { cat "$work/stall.out"; fail "the stalling Shell did not take its name"; }
began=$(date +%s%N)
start 'StartMinimized=1\n' 'a=A,"weston-terminal"\nb=B,"weston-terminal"\nc=C,"weston-terminal"\n'
took=$(( ($(date +%s%N) - began) / 1000000 ))
[ ${#started[@]} -eq 3 ] || fail "beside a Shell that does not answer the chooser did not start the three programs"
[ "$(grep -c 'helper-passed-over helper=gnome-shell' "$work/chooser.err")" -eq 3 ] || fail "the record does not pass each program over"
[ "$(grep -c '^asked ' "$work/stall.out")" -eq 1 ] || fail "a Shell that did not answer was asked again: $(cat "$work/stall.out")"
[ "$took" -lt 10000 ] || fail "the start took $took ms beside a Shell that does not answer"
echo "beside a Shell that does not answer the three programs started in $took ms, the Shell asked once, each passed over in the record"
