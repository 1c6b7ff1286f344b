#!/usr/bin/env bash
# The real settings window on an Xvfb of its own, under a window manager,
# with a real AT-SPI bus: found and named as a screen reader finds it,
# driven by keys and the pointer through XTest, and the profile read back
# from the file.
#   settings_window.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] && /usr/bin/python3 -c 'import pyatspi' 2>/dev/null && command -v xdotool >/dev/null ||
  { echo "skipped: no AT-SPI bus launcher, pyatspi or xdotool"; exit 77; }

work=$(mktemp -d)
xvfb= wm=
trap '[ -n "$wm" ] && kill $wm 2>/dev/null; [ -n "$xvfb" ] && { kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; }; rm -rf "$work"' EXIT
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$work/display")
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
# A window mapped while the window manager is still starting may never show.
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done

fail() { echo "FAILED: $*"; exit 1; }
window_named() {  # the first shown window of that title, looked for up to 90 s
  local found
  for _ in $(seq 900); do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1) && [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.1
  done
  return 1
}
mkdir -p "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
# A profile with what an editor must keep: a comment, a blank line, an
# unknown section, CR LF line ends, spacing around the '='.
printf '; my start-up\r\n[Options]\r\nCountdown = 10\r\nDefault=Beta\r\n\r\n[Configurations]\r\n1=Alpha\r\n2=Beta\r\n\r\n[Beta]\r\nClock=Clock,"true" soon\r\nMissing=Missing,"/nonexistent/prog"\r\nElsewhere=Elsewhere,"true" desktop=NoSuchDesktop\r\n\r\n[Mine]\r\nkept=as it is\r\n' \
  >"$work/config/VORL.INI"
cp "$work/config/VORL.INI" "$work/before.ini"

# A real chooser's start of Beta first, with a started, a refused and a
# passed-over entry: the window shows what it kept.
mkdir -p "$work/chooser"
sed 's/^Countdown = 10/Countdown=0/' "$work/before.ini" >"$work/chooser/VORL.INI"
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=C.UTF-8 XDG_CONFIG_HOME="$work/chooser" XDG_CONFIG_DIRS="$work/none" \
  XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime" XDG_CURRENT_DESKTOP=Test \
  timeout 60 "$build/src/vorlboot" 2>"$work/chooser.log" &
chooser=$!
box=$(window_named '^Error$') || fail "the refused entry showed no box: $(cat "$work/chooser.log")"
timeout 30 xdotool windowactivate --sync "$box" key Return
wait $chooser || fail "the chooser failed: $(cat "$work/chooser.log")"
[ -s "$work/state/vorlboot/last-start" ] || fail "the chooser kept no record of its start"
run() {  # run PYTHON_STEP: the window with the reader driving it
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 \
    XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/none" XDG_RUNTIME_DIR="$work/runtime" \
    XDG_STATE_HOME="$work/state" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 VORL_PROFILE="$work/config/VORL.INI" \
    timeout 90 dbus-run-session -- bash -c '
      "$1" --launch-immediately & bus=$!
      for _ in $(seq 100); do
        gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
          --method org.freedesktop.DBus.NameHasOwner org.a11y.Bus 2>/dev/null | grep -q true && break
        sleep 0.1
      done
      "$2" & settings=$!
      status=0
      /usr/bin/python3 "$3" "$settings" || status=$?
      # The window closed on its own when the reader is done with it.
      for _ in $(seq 100); do kill -0 $settings 2>/dev/null || break; sleep 0.1; done
      if kill -0 $settings 2>/dev/null; then echo "FAILED: the window stayed open"; kill $settings; status=1; fi
      kill $bus 2>/dev/null; wait 2>/dev/null
      exit $status' _ "$launcher" "$build/src/vorlboot-settings" "$here/settings_window.py" 2>"$work/log" ||
    { status=$?; tail -n 40 "$work/log"; exit $status; }
}
run

# Only the lines the keys and the drag changed differ, the rest byte for byte.
diff <(tr -d '\r' <"$work/before.ini") <(tr -d '\r' <"$work/config/VORL.INI") >"$work/diff" || true
expected='3c3
< Countdown = 10
---
> Countdown = 25
8a9
> 3=Gamma
10a12
> Elsewhere=Elsewhere,"true" desktop=NoSuchDesktop
13d14
< Elsewhere=Elsewhere,"true" desktop=NoSuchDesktop
16a18,21
> 
> [Gamma]
> SwapMouse=0
> Program1=Clock,"xclock" delay=5'
[ "$(cat "$work/diff")" = "$expected" ] || { cat "$work/diff"; fail "the file changed otherwise"; }
[ "$(grep -c $'\r$' "$work/config/VORL.INI")" = "$(wc -l <"$work/config/VORL.INI")" ] || fail "a line lost its CR LF"

# A profile the chooser reads but the window could not write back as it was
# is refused, and left as it is.
printf '\xff\xfe[\0O\0]\0\r\0\n\0' >"$work/config/VORL.INI"
cp "$work/config/VORL.INI" "$work/utf16.ini"
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=C.UTF-8 XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/none" \
  XDG_RUNTIME_DIR="$work/runtime" timeout 60 "$build/src/vorlboot-settings" 2>"$work/refused" &
refused=$!
box=$(window_named '^Vorl Boot Settings$') || fail "no box told of the refusal"
timeout 30 xdotool windowactivate --sync "$box" key Return
status=0
wait $refused || status=$?
[ $status = 1 ] || fail "a UTF-16 profile gave status $status"
grep -q 'UTF-16' "$work/refused" || { cat "$work/refused"; fail "the refusal does not say why"; }
cmp -s "$work/utf16.ini" "$work/config/VORL.INI" || fail "the refused profile changed"
echo "passed"
