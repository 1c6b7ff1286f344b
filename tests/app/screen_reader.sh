#!/usr/bin/env bash
# The real chooser on an Xvfb of its own, with a real AT-SPI bus and registry
# on a session bus of its own, read and driven the way a screen reader does.
#   screen_reader.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] && /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
  { echo "skipped: no AT-SPI bus launcher or pyatspi"; exit 77; }

work=$(mktemp -d)
xvfb=
trap '[ -n "$xvfb" ] && { kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; }; rm -rf "$work"' EXIT
# An X server of each run's own: the launcher leaves its bus's address on
# the root window, and the next run's launcher and reader must not meet it.
new_display() {
  if [ -n "$xvfb" ]; then kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null || true; fi
  rm -f "$work/display"
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  display=:$(head -n1 "$work/display")
}

mkdir -p "$work/config"
printf '[Options]\nCountdown=60\nShowPause=1\nDefault=Beta\n[Configurations]\n1=Alpha\n2=Beta\n3=Gamma\n' >"$work/config/VORL.INI"
# English as written, and three languages of the catalogues, one right to left.
while IFS='|' read -r lang expect; do
  new_display
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$lang" VORL_EXPECT="$expect" \
    DISPLAY="$display" XDG_CONFIG_HOME="$work/config" \
    XDG_CONFIG_DIRS="$work/none" XDG_RUNTIME_DIR="$work" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    timeout 60 dbus-run-session -- bash -c '
      "$1" --launch-immediately & bus=$!
      # Its name taken before anyone asks for the bus: else the bus starts a
      # second launcher for the asking, and on a loaded machine neither answers.
      for _ in $(seq 100); do
        gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
          --method org.freedesktop.DBus.NameHasOwner org.a11y.Bus 2>/dev/null | grep -q true && break
        sleep 0.1
      done
      "$2" & chooser=$!
      status=0
      /usr/bin/python3 "$3" || status=$?
      kill $chooser $bus 2>/dev/null; wait 2>/dev/null
      exit $status' _ "$launcher" "$build/src/vorlboot" "$here/screen_reader.py" 2>"$work/log" ||
    { status=$?; echo "under LANG=$lang:"; tail -n 20 "$work/log"; exit $status; }
done <<LANGUAGES
C.UTF-8|Configurations	Time Remaining:	Pause	Continue	ltr
de_DE.UTF-8|Konfigurationen	Restzeit:	Pause	Fortsetzen	ltr
fr_FR.UTF-8|Configurations	Temps restant :	Pause	Reprendre	ltr
ar_EG.UTF-8|التهيئات	الوقت المتبقي:	إيقاف مؤقت	متابعة	rtl
LANGUAGES
