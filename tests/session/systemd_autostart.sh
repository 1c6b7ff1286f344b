#!/usr/bin/env bash
# The installed desktop entry through systemd's real XDG autostart generator
# and a real systemd user manager with its bus, in a private mount namespace:
# the generated unit runs the installed chooser, the program it starts lands
# in a scope of its own under app.slice and survives the chooser's unit being
# stopped, and the chooser's unit is inactive once the chooser has ended.
# Then the same chooser without any session bus: it starts its program, with
# no box and no wait beyond the bound.
#   systemd_autostart.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
generator=/usr/lib/systemd/user-generators/systemd-xdg-autostart-generator
[ "$(id -u)" -eq 0 ] || { echo "skipped: a user manager in a mount namespace of its own needs root"; exit 77; }
[ -x /usr/lib/systemd/systemd ] && [ -x "$generator" ] || { echo "skipped: no systemd"; exit 77; }

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -f "$work/program.pid" ] && kill "$(cat "$work/program.pid")" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*"; exit 1; }
waitfor() {  # waitfor SECONDS COMMAND...: until it succeeds
  local limit=$1; shift
  for _ in $(seq $((limit * 20))); do "$@" && return 0; sleep 0.05; done
  return 1
}

prefix=$work/usr
cmake --install "$build" --prefix "$prefix" >/dev/null
mkdir -p "$work/xdg/autostart" "$work/config" "$work/units" "$work/runtime"
chmod 700 "$work/runtime"
cp "$prefix/share/applications/vorlboot.desktop" "$work/xdg/autostart/"
desktop-file-validate "$work/xdg/autostart/vorlboot.desktop" || fail "the entry does not validate"

# The generator, as a systemd-managed session runs it at login.
PATH=$prefix/bin:$PATH XDG_CONFIG_DIRS=$work/xdg XDG_CONFIG_HOME=$work/none SYSTEMD_LOG_LEVEL=debug \
  "$generator" "$work/units" "$work/units" "$work/units" 2>"$work/generator.log" || true
unit=app-vorlboot@autostart.service
[ -f "$work/units/$unit" ] || { cat "$work/generator.log"; fail "the generator made no $unit"; }

# A display, and the profile: one program that notes where it runs, then stays.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
waitfor 10 test -s "$work/display" || fail "Xvfb did not start"
display=:$(head -n1 "$work/display")
cat >"$work/program" <<PROGRAM
#!/bin/sh
echo \$\$ > "$work/program.pid"
exec sleep 120
PROGRAM
chmod 755 "$work/program"
printf '[Options]\nCountdown=1\nDefault=A\n[Configurations]\n1=A\n[A]\na=A,"%s"\n' "$work/program" \
  >"$work/config/VORL.INI"

# The user manager and its bus.
export XDG_RUNTIME_DIR=$work/runtime
unshare -m sh -c "mount -t tmpfs tmpfs /run/systemd && mkdir /run/systemd/system &&
                  exec /usr/lib/systemd/systemd --user" >"$work/manager.log" 2>&1 &
pids+=($!)
waitfor 20 test -S "$XDG_RUNTIME_DIR/bus" -a -e "$XDG_RUNTIME_DIR/systemd/private" || fail "no user manager"
export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
# The manager takes its name on the bus a moment after the bus is there.
waitfor 20 sh -c 'busctl --user list 2>/dev/null | grep -q "^org.freedesktop.systemd1 "' ||
  fail "the user manager has no name on the bus"
mkdir -p "$XDG_RUNTIME_DIR/systemd/user"
cp "$work/units/$unit" "$XDG_RUNTIME_DIR/systemd/user/"
systemctl --user set-environment DISPLAY="$display" XDG_CONFIG_HOME="$work/config" \
  XDG_CONFIG_DIRS="$work/none" PATH="$prefix/bin:/usr/bin:/bin"
systemctl --user daemon-reload
"$prefix/bin/vorlcheck" "$work/config/VORL.INI" | grep -q "Started programs here: each in a unit of its own" ||
  fail "vorlcheck does not tell that programs get a unit of their own here"
systemctl --user start "$unit"

waitfor 30 test -s "$work/program.pid" || fail "the chooser started nothing"
program=$(cat "$work/program.pid")
unit_of() { grep -E '^(0::|[0-9]+:name=systemd:)' "/proc/$program/cgroup" | head -n1 | cut -d: -f3; }
wanted=/app.slice/app-vorlboot-program-$program.scope
waitfor 10 sh -c "[ \"\$(grep -E '^(0::|[0-9]+:name=systemd:)' /proc/$program/cgroup | head -n1 | cut -d: -f3)\" = '$wanted' ]" ||
  fail "the program runs in $(unit_of), not in $wanted"
scope=$(unit_of)
waitfor 10 sh -c "! systemctl --user is-active --quiet '$unit'" || fail "the chooser's unit is still active"
systemctl --user stop "$unit"
sleep 0.3
kill -0 "$program" 2>/dev/null || fail "stopping the chooser's unit ended the program"
echo "the unit ran the chooser; its program runs in $scope and outlived the unit"
kill "$program"

# Without any session bus: everything starts, no box, no wait beyond the bound.
rm -f "$work/program.pid"
start=$(date +%s%N)
env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$work/none" DISPLAY="$display" \
  XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/none" timeout 30 "$prefix/bin/vorlboot" 2>/dev/null ||
  fail "without a bus the chooser did not end by itself"
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
waitfor 10 test -s "$work/program.pid" || fail "without a bus nothing was started"
# One second of count and about one more at most for the bus.
[ "$elapsed" -lt 4000 ] || fail "without a bus the chooser took $elapsed ms"
echo "without a bus it started its program and ended in $elapsed ms"
echo "1 passed, 0 failed"
