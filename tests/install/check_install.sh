#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the installed tree,
# then builds the Debian package and checks what it holds.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
packages=$(mktemp -d)
trap 'rm -rf "$prefix" "$packages"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail=0
expect() {  # expect -x|-f PATH
  if ! test "$1" "$prefix/$2"; then echo "missing or wrong: $2"; fail=1; fi
}
expect -x bin/vorlboot
expect -x bin/vorlcheck
expect -x libexec/vorlboot/vorlboot-minimize
expect -x libexec/vorlboot/vorlboot-buttons
expect -f share/applications/vorlboot.desktop
expect -f share/icons/hicolor/scalable/apps/vorlboot.svg
expect -f share/doc/vorlboot/VORL.INI
expect -f share/man/man1/vorlboot.1.gz
expect -f share/man/man1/vorlcheck.1.gz
expect -f share/man/man5/VORL.INI.5.gz
expect -f share/doc/vorlboot/copyright
expect -f share/doc/vorlboot/changelog.Debian.gz
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/vorlboot.desktop" || fail=1
fi
# The installed checker runs from its new place.
"$prefix/bin/vorlcheck" "$prefix/share/doc/vorlboot/VORL.INI" >/dev/null || [ $? -eq 1 ] || fail=1

(cd "$build" && cpack -B "$packages" >/dev/null)
deb=$(ls "$packages"/*.deb)
listing=$(dpkg-deb -c "$deb")
for path in ./usr/bin/vorlboot ./usr/bin/vorlcheck ./usr/libexec/vorlboot/vorlboot-minimize \
            ./usr/share/applications/vorlboot.desktop ./usr/share/man/man5/VORL.INI.5.gz; do
  grep -q " $path\$" <<<"$listing" || { echo "not in the package: $path"; fail=1; }
done
# Debian's checker: no error and no warning (informational tags may stay).
if command -v lintian >/dev/null; then
  if ! report=$(lintian --tag-display-limit 0 --fail-on error,warning "$deb" 2>&1); then
    echo "lintian: errors or warnings"; fail=1
  fi
  grep -v 'root privileges' <<<"$report" || true
  depends=$(dpkg-deb -f "$deb" Depends)
  for needed in libc6 libstdc++6 qt6-qpa-plugins; do
    grep -q "$needed" <<<"$depends" || { echo "Depends lacks $needed: $depends"; fail=1; }
  done
  grep -q qt6-wayland <<<"$(dpkg-deb -f "$deb" Recommends)" || { echo "no Recommends: qt6-wayland"; fail=1; }
fi
[ $fail -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $fail
