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
expect -f share/doc/VorlBoot/VORL.INI
expect -f share/man/man1/vorlboot.1
expect -f share/man/man1/vorlcheck.1
expect -f share/man/man5/VORL.INI.5
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/vorlboot.desktop" || fail=1
fi
# The installed checker runs from its new place.
"$prefix/bin/vorlcheck" "$prefix/share/doc/VorlBoot/VORL.INI" >/dev/null || [ $? -eq 1 ] || fail=1

(cd "$build" && cpack -B "$packages" >/dev/null)
deb=$(ls "$packages"/*.deb)
listing=$(dpkg-deb -c "$deb")
for path in ./usr/bin/vorlboot ./usr/bin/vorlcheck ./usr/libexec/vorlboot/vorlboot-minimize \
            ./usr/share/applications/vorlboot.desktop ./usr/share/man/man5/VORL.INI.5; do
  grep -q " $path\$" <<<"$listing" || { echo "not in the package: $path"; fail=1; }
done
[ $fail -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $fail
