#!/usr/bin/env bash
# Installs the build with the prefix /usr under a temporary DESTDIR (nothing
# lands in the machine's own /etc) and checks the installed tree, then builds
# the Debian package and checks what it holds.
set -euo pipefail
# The folders made here are a user's, as a system makes them (not group-
# writable, which vorlcheck rightly warns of), whatever umask the build had.
umask 022
build=$1
root=$(mktemp -d)
packages=$(mktemp -d)
trap 'rm -rf "$root" "$packages"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
prefix=$root/usr
source=$(cd "$(dirname "$0")/../.." && pwd)

fail=0
expect() {  # expect -x|-f PATH
  if ! test "$1" "$prefix/$2"; then echo "missing or wrong: $2"; fail=1; fi
}
expect -x bin/vorlboot
expect -x bin/vorlcheck
expect -x bin/vorlboot-settings
expect -x libexec/vorlboot/vorlboot-minimize
expect -x libexec/vorlboot/vorlboot-workspace
expect -x libexec/vorlboot/vorlboot-buttons
expect -x libexec/vorlboot/vorlboot-autostart
expect -x libexec/vorlboot/vorlboot-chooser
expect -f libexec/vorlboot/vorlboot-boxes.so
# What each program loads at its every start: the chooser loads GIO only
# when it first starts something, the login helper no GLib at all.
linked() { readelf -d "$prefix/$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }
if linked bin/vorlboot | grep -E '^lib(gio|gobject)-2'; then echo "vorlboot links GIO at start"; fail=1; fi
# The command loads a toolkit only for a box (the module) or the window (its program).
if linked bin/vorlboot | grep -E '^libQt'; then echo "vorlboot links Qt at start"; fail=1; fi
if linked libexec/vorlboot/vorlboot-autostart | grep -E '^lib(glib|gio|gobject)-2'; then
  echo "vorlboot-autostart links GLib"; fail=1
fi
expect -f share/applications/vorlboot.desktop
expect -f share/applications/vorlboot-settings.desktop
expect -f share/icons/hicolor/scalable/apps/vorlboot.svg
expect -f share/metainfo/org.vorlboot.VorlBoot.metainfo.xml
appstreamcli validate --no-net "$prefix/share/metainfo/org.vorlboot.VorlBoot.metainfo.xml" >/dev/null ||
  { echo "appstreamcli rejects the metainfo"; fail=1; }
# Every man page reads cleanly: mandoc reports nothing above style.
for page in "$source"/docs/*.[15]; do
  mandoc -Tlint -W warning "$page" || { echo "mandoc: $page"; fail=1; }
done
expect -f share/doc/vorlboot/examples/VORL.INI
expect -f share/doc/vorlboot/examples/welcome.txt
expect -f share/man/man1/vorlboot.1.gz
expect -f share/man/man1/vorlcheck.1.gz
expect -f share/man/man1/vorlboot-settings.1.gz
expect -f share/man/man5/VORL.INI.5.gz
expect -f share/doc/vorlboot/copyright
expect -f share/doc/vorlboot/changelog.Debian.gz
autostart=$root/etc/xdg/autostart/vorlboot.desktop
[ -f "$autostart" ] || { echo "missing: /etc/xdg/autostart/vorlboot.desktop"; fail=1; }
grep -qx 'Exec=/usr/libexec/vorlboot/vorlboot-autostart' "$autostart" || { echo "autostart entry runs the wrong program"; fail=1; }
for entry in "$prefix/share/applications/vorlboot.desktop" "$prefix/share/applications/vorlboot-settings.desktop" "$autostart"; do
  grep -q '^TryExec=' "$entry" || { echo "no TryExec= in $entry"; fail=1; }
  if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry" || fail=1; fi
done
# The installed checker runs from its new place, and the example, copied to
# where a user's profile goes, starts without an error box.
home=$(mktemp -d)
mkdir -p "$home/.config"
cp "$prefix/share/doc/vorlboot/examples/VORL.INI" "$home/.config/VORL.INI"
(cd "$home" && HOME="$home" XDG_CONFIG_HOME="$home/.config" "$prefix/bin/vorlcheck" >"$home/report.txt") ||
  { echo "the example profile, copied, does not start cleanly:"; cat "$home/report.txt"; fail=1; }
rm -rf "$home"

(cd "$build" && cpack -B "$packages" >/dev/null)
deb=$(ls "$packages"/vorlboot_*.deb)
gnome_deb=$(ls "$packages"/vorlboot-gnome-shell_*_all.deb)
listing=$(dpkg-deb -c "$deb")
for path in ./usr/bin/vorlboot ./usr/bin/vorlcheck ./usr/bin/vorlboot-settings ./usr/libexec/vorlboot/vorlboot-minimize \
            ./usr/libexec/vorlboot/vorlboot-autostart ./usr/libexec/vorlboot/vorlboot-chooser \
            ./usr/libexec/vorlboot/vorlboot-boxes.so ./etc/xdg/autostart/vorlboot.desktop \
            ./usr/share/applications/vorlboot.desktop ./usr/share/man/man5/VORL.INI.5.gz; do
  grep -q " $path\$" <<<"$listing" || { echo "not in the package: $path"; fail=1; }
done
mkdir "$packages/control"
dpkg-deb -e "$deb" "$packages/control"
grep -qx /etc/xdg/autostart/vorlboot.desktop "$packages/control/conffiles" ||
  { echo "the autostart entry is no conffile"; fail=1; }
# Debian's checker: no error and no warning (informational tags may stay).
if command -v lintian >/dev/null; then
  if ! report=$(lintian --tag-display-limit 0 --fail-on error,warning "$deb" 2>&1); then
    echo "lintian: errors or warnings"; fail=1
  fi
  grep -v 'root privileges' <<<"$report" || true
  depends=$(dpkg-deb -f "$deb" Depends)
  # GIO, loaded when first called, comes with libglib2.0-0.
  for needed in libc6 libstdc++6 libglib2.0-0 qt6-qpa-plugins; do
    grep -q "$needed" <<<"$depends" || { echo "Depends lacks $needed: $depends"; fail=1; }
  done
  for wanted in qt6-wayland fonts-liberation2; do
    grep -q "$wanted" <<<"$(dpkg-deb -f "$deb" Recommends)" || { echo "no Recommends: $wanted"; fail=1; }
  done
  # The GNOME Shell extension is a package of its own: it alone brings in the Shell, of the versions it is made for.
  grep -q "gnome-shell" <<<"$(dpkg-deb -f "$deb" Depends Recommends)" && { echo "the chooser's package pulls in GNOME Shell"; fail=1; }
  if ! report=$(lintian --tag-display-limit 0 --fail-on error,warning "$gnome_deb" 2>&1); then
    echo "lintian on the GNOME Shell extension's package: errors or warnings"; fail=1
  fi
  grep -v 'root privileges' <<<"$report" || true
  gnome_depends=$(dpkg-deb -f "$gnome_deb" Depends)
  for needed in "gnome-shell (>= 43)" "gnome-shell (<< 45)" "vorlboot (= "; do
    grep -qF "$needed" <<<"$gnome_depends" || { echo "the extension's Depends lacks $needed: $gnome_depends"; fail=1; }
  done
  grep -q " ./usr/share/gnome-shell/extensions/vorlboot@vorlboot.org/metadata.json\$" <<<"$(dpkg-deb -c "$gnome_deb")" ||
    { echo "the extension's package has no metadata.json"; fail=1; }
fi
[ $fail -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $fail
