#!/usr/bin/env bash
# The real settings window at scale 2 on a 1280x1024 screen and at 96 dpi
# on a 1024x768 one, in English and in long languages: it opens within the
# screen, frame and all, and every control it shows is within it (read from
# the X server and as a screen reader finds them).
#   settings_fits_screen.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] && /usr/bin/python3 -c 'import pyatspi' 2>/dev/null && command -v xdotool >/dev/null ||
  { echo "skipped: no AT-SPI bus launcher, pyatspi or xdotool"; exit 77; }

work=$(mktemp -d)
xvfb= wm=
stop_x() {
  [ -n "$wm" ] && { kill $wm 2>/dev/null; wait $wm 2>/dev/null; }
  [ -n "$xvfb" ] && { kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; }
  wm= xvfb=
}
trap 'stop_x; rm -rf "$work"' EXIT
mkdir -p "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
printf '[Options]\nCountdown=10\nDefault=Beta\n\n[Configurations]\n1=Alpha\n2=Beta\n\n[Beta]\nClock=Clock,"true" soon\n' \
  >"$work/config/VORL.INI"

status=0
while read -r screen scale lang; do
  : >"$work/display"
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  exec 3>&-
  export DISPLAY=:$(head -n1 "$work/display")
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$lang" \
    QT_SCALE_FACTOR="$scale" XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/none" \
    XDG_RUNTIME_DIR="$work/runtime" XDG_STATE_HOME="$work/state" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    timeout 90 dbus-run-session -- bash -c '
      "$1" --launch-immediately & bus=$!
      for _ in $(seq 100); do
        gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
          --method org.freedesktop.DBus.NameHasOwner org.a11y.Bus 2>/dev/null | grep -q true && break
        sleep 0.1
      done
      "$2" & settings=$!
      status=0
      /usr/bin/python3 "$3" "$settings" "$4" || status=$?
      kill $settings 2>/dev/null; kill $bus 2>/dev/null; wait 2>/dev/null
      exit $status' _ "$launcher" "$build/src/vorlboot-settings" "$here/fits_screen.py" "$screen" \
    >"$work/out" 2>"$work/log" || { status=1; tail -n 20 "$work/log"; }
  echo "at $screen, scale $scale, $lang: $(tail -n1 "$work/out")"
  stop_x
done <<'CASES'
1280x1024 2 C.UTF-8
1280x1024 2 de_DE.UTF-8
1280x1024 2 ru_RU.UTF-8
1024x768 1 de_DE.UTF-8
1024x768 1 C.UTF-8
CASES
[ $status = 0 ] && echo "passed"
exit $status
