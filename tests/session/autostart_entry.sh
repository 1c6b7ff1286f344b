#!/usr/bin/env bash
# The installed autostart entry as sessions read it: systemd's real XDG
# autostart generator and dex take it; a user's copy with Hidden=true turns
# it off for that user; an entry whose program is gone (left behind after
# removal) is skipped, the system's and a hand-made copy of the menu's alike.
#   autostart_entry.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
generator=/usr/lib/systemd/user-generators/systemd-xdg-autostart-generator
[ -x "$generator" ] || { echo "skipped: no systemd generator"; exit 77; }
dex=$(command -v dex) || { echo "skipped: no dex"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

# Installed under a DESTDIR of our own; its entry names the program there.
root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
mkdir -p "$work/xdg/autostart" "$work/home"
sed "s|=/usr/|=$root/usr/|" "$root/etc/xdg/autostart/vorlboot.desktop" >"$work/xdg/autostart/vorlboot.desktop"
program=$root/usr/libexec/vorlboot/vorlboot-autostart
# Programs are looked for in the installed tree only: a vorlboot installed on
# this machine must not stand in for one removed from it.
mkdir -p "$work/bin"
search=$root/usr/bin:$work/bin

# What each tool would start at login: "unit" or "none", and dex's command.
generated() {
  rm -rf "$work/units" && mkdir "$work/units"
  PATH=$search XDG_CONFIG_DIRS=$work/xdg XDG_CONFIG_HOME=$work/home \
    "$generator" "$work/units" "$work/units" "$work/units" 2>/dev/null || true
  if [ -f "$work/units/app-vorlboot@autostart.service" ]; then
    grep -q "ExecStart=.*vorlboot-autostart" "$work/units/app-vorlboot@autostart.service" && echo unit || echo wrong
  else
    echo none
  fi
}
dexed() {
  PATH=$search XDG_CONFIG_DIRS=$work/xdg XDG_CONFIG_HOME=$work/home /usr/bin/python3 "$dex" -a -d 2>/dev/null |
    sed -n 's/^Executing command: //p'
}
check() {  # check WHAT GENERATOR DEX
  local g d
  g=$(generated)
  d=$(dexed)
  [ "$g" = "$2" ] || fail "$1: the generator gives '$g', not '$2'"
  [ "$d" = "$3" ] || fail "$1: dex runs '$d', not '$3'"
  echo "ok: $1"
}

check "installed" unit "$program"

mkdir -p "$work/home/autostart"
printf '[Desktop Entry]\nType=Application\nName=Vorl Boot\nExec=%s\nHidden=true\n' "$program" \
  >"$work/home/autostart/vorlboot.desktop"
check "turned off by the user's Hidden=true copy" none ""
rm "$work/home/autostart/vorlboot.desktop"

# After removal: the system's entry, kept as a conffile, names a program that is gone.
mv "$program" "$program.gone"
check "the program removed" none ""
mv "$program.gone" "$program"

# The menu's entry copied by hand into the user's folder, then the package removed.
sed 's/^Hidden=.*//' "$root/usr/share/applications/vorlboot.desktop" >"$work/home/autostart/vorlboot.desktop"
mv "$root/usr/bin/vorlboot" "$root/usr/bin/vorlboot.gone"
check "a hand-made copy of the menu's entry after removal" none ""
echo "1 passed, 0 failed"
