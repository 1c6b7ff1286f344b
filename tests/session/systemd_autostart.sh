#!/usr/bin/env bash
# The installed autostart entry through systemd's real XDG autostart
# generator and a real systemd user manager with its bus, in a private mount
# namespace: the generated unit runs the installed chooser; each program it
# starts, whatever its name (32 Cyrillic letters, a 250-byte file name),
# lands in a scope of its own under app.slice and survives the chooser's unit
# being stopped; the minimise and mouse-button helpers, still waiting, hold
# no part of that unit, which is inactive once the chooser has ended. Then a
# chooser whose user manager (and with it the bus) stops while a box is open:
# after the box everything else starts and it ends with 0. Last, the same
# chooser without any session bus: it starts its program, with no box and
# no wait beyond the bound.
#   systemd_autostart.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
generator=/usr/lib/systemd/user-generators/systemd-xdg-autostart-generator
[ "$(id -u)" -eq 0 ] || { echo "skipped: a user manager in a mount namespace of its own needs root"; exit 77; }
[ -x /usr/lib/systemd/systemd ] && [ -x "$generator" ] || { echo "skipped: no systemd"; exit 77; }

work=$(mktemp -d)
pids=()
source "$(dirname "$0")/../support/user_manager.sh"
cleanup() {
  end_user_manager
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for f in "$work"/program*.pid; do [ -f "$f" ] && { kill "$(cat "$f")" 2>/dev/null || true; }; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work" || true
}
trap cleanup EXIT
fail() { echo "FAILED: $*"; exit 1; }
waitfor() {  # waitfor SECONDS COMMAND...: until it succeeds
  local limit=$1; shift
  for _ in $(seq $((limit * 20))); do "$@" && return 0; sleep 0.05; done
  return 1
}

# Installed under a DESTDIR of our own; its entry names the programs there.
root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
prefix=$root/usr
mkdir -p "$work/xdg/autostart" "$work/config" "$work/units" "$work/runtime"
chmod 700 "$work/runtime"
sed "s|=/usr/|=$prefix/|" "$root/etc/xdg/autostart/vorlboot.desktop" >"$work/xdg/autostart/vorlboot.desktop"
desktop-file-validate "$work/xdg/autostart/vorlboot.desktop" || fail "the entry does not validate"

# The generator, as a systemd-managed session runs it at login.
PATH=$prefix/bin:$PATH XDG_CONFIG_DIRS=$work/xdg XDG_CONFIG_HOME=$work/none SYSTEMD_LOG_LEVEL=debug \
  "$generator" "$work/units" "$work/units" "$work/units" 2>"$work/generator.log" || true
unit=app-vorlboot@autostart.service
[ -f "$work/units/$unit" ] || { cat "$work/generator.log"; fail "the generator made no $unit"; }

# A display, and the profile: three programs that note where they run, then
# stay, one named plainly, one with 32 Cyrillic letters, one with a 250-byte
# file name; started minimised, so that the minimise helper waits for windows
# that never come; and a swap asked while a button is held, so that the
# mouse-button helper waits for its release.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
pids+=($!)
waitfor 10 test -s "$work/display" || fail "Xvfb did not start"
display=:$(head -n1 "$work/display")
cyrillic=$(printf 'ж%.0s' $(seq 32))
long=$(printf 'p%.0s' $(seq 250))
mkdir -p "$work/bin"
names=(program "$cyrillic" "$long")
for i in 0 1 2; do
  cat >"$work/bin/${names[$i]}" <<PROGRAM
#!/bin/sh
echo \$\$ > "$work/program$i.pid"
exec sleep 120
PROGRAM
  chmod 755 "$work/bin/${names[$i]}"
done
printf '[Options]\nCountdown=1\nDefault=A\nStartMinimized=1\n[Configurations]\n1=A\n[A]\nSwapMouse=1\n' \
  >"$work/config/VORL.INI"
# The long one by its bare name, found on PATH: with its folder it would not
# fit an entry's 255 characters.
printf 'p0=P,"%s"\np1=P,"%s"\np2=P,"%s"\n' "$work/bin/program" "$work/bin/$cyrillic" "$long" >>"$work/config/VORL.INI"

# The user manager and its bus.
export XDG_RUNTIME_DIR=$work/runtime
start_user_manager "$work/manager.log"
waitfor 20 test -S "$XDG_RUNTIME_DIR/bus" -a -e "$XDG_RUNTIME_DIR/systemd/private" || fail "no user manager"
export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
# Right after the bus came up, as at login: the manager takes its name a
# moment later, and vorlcheck waits for it as the chooser does.
"$prefix/bin/vorlcheck" "$work/config/VORL.INI" >"$work/check.txt" || true
grep -q "Started programs here: each in a unit of its own" "$work/check.txt" || { cat "$work/check.txt"; false; } ||
  fail "vorlcheck does not tell that programs get a unit of their own here"
# The manager takes its name on the bus a moment after the bus is there.
waitfor 20 sh -c 'busctl --user list 2>/dev/null | grep -q "^org.freedesktop.systemd1 "' ||
  fail "the user manager has no name on the bus"
mkdir -p "$XDG_RUNTIME_DIR/systemd/user"
cp "$work/units/$unit" "$XDG_RUNTIME_DIR/systemd/user/"
systemctl --user set-environment DISPLAY="$display" XDG_CONFIG_HOME="$work/config" \
  XDG_CONFIG_DIRS="$work/none" PATH="$prefix/bin:$work/bin:/usr/bin:/bin"
systemctl --user daemon-reload
DISPLAY=$display xdotool mousedown 1
systemctl --user start "$unit"

unit_of() { grep -E '^(0::|[0-9]+:name=systemd:)' "/proc/$1/cgroup" | head -n1 | cut -d: -f3; }
for i in 0 1 2; do
  waitfor 30 test -s "$work/program$i.pid" || fail "the chooser did not start program $i"
  program=$(cat "$work/program$i.pid")
  # The manager's cgroup tree is a subtree of ours: its paths end the same.
  in_scope() { case "$(unit_of "$program")" in */app.slice/app-vorlboot-*-"$program".scope) return 0;; esac; return 1; }
  waitfor 10 in_scope || fail "program $i runs in $(unit_of "$program"), not in a scope of its own"
  scope=$(basename "$(unit_of "$program")")
  [ ${#scope} -le 255 ] || fail "program $i's unit name is ${#scope} long"
  echo "program $i runs in $scope"
done
waitfor 10 sh -c "! systemctl --user is-active --quiet '$unit'" || fail "the chooser's unit is still active"
for helper in minimize_helper buttons_helper; do
  systemctl --user list-units --no-legend --state=active "app-vorlboot-$helper-*.scope" | grep -q . ||
    { systemctl --user list-units --all --no-legend "app-vorlboot*"; ps -eo pid,args | grep vorlboot- | grep -v grep; fail "no active scope of the $helper"; }
done
echo "the chooser's unit is inactive while both helpers still wait in scopes of their own"
DISPLAY=$display xdotool mouseup 1
systemctl --user stop "$unit"
sleep 0.3
for i in 0 1 2; do
  kill -0 "$(cat "$work/program$i.pid")" 2>/dev/null || fail "stopping the chooser's unit ended program $i"
  kill "$(cat "$work/program$i.pid")"
done
echo "the unit ran the chooser; its programs outlived the unit"

# A chooser of the session's, not of the manager's, whose user manager stops
# (and its bus with it) while a launch box is open.
rm -f "$work/program0.pid" "$work/program1.pid"
printf '[Options]\nCountdown=0\nDefault=A\nCommon=C\n[Configurations]\n1=A\n[A]\nm=M,"/nonexistent/program"\na=A,"%s"\n[C]\nc=C,"%s"\n' \
  "$work/bin/program" "$work/bin/$cyrillic" >"$work/config/VORL.INI"
# The Cyrillic program notes itself as program1.
DISPLAY=$display XDG_CONFIG_HOME=$work/config XDG_CONFIG_DIRS=$work/none "$prefix/bin/vorlboot" 2>"$work/chooser.err" &
chooser=$!
pids+=($chooser)
waitfor 20 sh -c "DISPLAY=$display xdotool search --name '^Error\$' >/dev/null" || fail "no launch box"
kill "$manager"
waitfor 20 sh -c "! kill -0 $manager 2>/dev/null" || fail "the user manager did not stop"
sleep 0.3
kill -0 "$chooser" 2>/dev/null || fail "the chooser ended with its user manager"
box=$(DISPLAY=$display xdotool search --name '^Error$' | head -n1)
DISPLAY=$display xdotool windowfocus "$box" key Return
status=0
wait "$chooser" || status=$?
[ "$status" -eq 0 ] || { cat "$work/chooser.err"; fail "the chooser ended with $status"; }
waitfor 10 test -s "$work/program0.pid" -a -s "$work/program1.pid" || fail "after the box, not everything started"
kill "$(cat "$work/program0.pid")" "$(cat "$work/program1.pid")"
echo "with its user manager stopped mid-run, everything after the box started and it ended with 0"
rm -f "$work/program0.pid"
printf '[Options]\nCountdown=1\nDefault=A\n[Configurations]\n1=A\n[A]\na=A,"%s"\n' "$work/bin/program" \
  >"$work/config/VORL.INI"

# Without any session bus: everything starts, no box, no wait beyond the bound.
rm -f "$work/program0.pid"
start=$(date +%s%N)
env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$work/none" DISPLAY="$display" \
  XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/none" timeout 30 "$prefix/bin/vorlboot" 2>/dev/null ||
  fail "without a bus the chooser did not end by itself"
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
waitfor 10 test -s "$work/program0.pid" || fail "without a bus nothing was started"
kill "$(cat "$work/program0.pid")"
# One second of count and about one more at most for the bus.
[ "$elapsed" -lt 4000 ] || fail "without a bus the chooser took $elapsed ms"
echo "without a bus it started its program and ended in $elapsed ms"
echo "1 passed, 0 failed"
