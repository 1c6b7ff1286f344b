#!/usr/bin/env bash
# Installs the package that cpack makes into a fresh Debian 12 (debootstrap,
# kept in the build directory once made), with apt-get and no recommends,
# runs the chooser from it on an X server of our own through the installed
# autostart entry, for a user with a profile and one without, then removes
# and purges it: only the user's own VORL.INI may be left.
#   fresh_system.sh BUILD_DIR
# Needs root (debootstrap, chroot) and Debian's mirror; exits 77 (skipped)
# without them.
set -euo pipefail
# The folders made here are a user's, as a system makes them (not group-
# writable, which vorlcheck rightly warns of), whatever umask the build had.
umask 022
build=$(cd "$1" && pwd)
[ "$(id -u)" -eq 0 ] || { echo "skipped: needs root"; exit 77; }
command -v debootstrap >/dev/null || { echo "skipped: no debootstrap"; exit 77; }
command -v Xvfb >/dev/null || { echo "skipped: no Xvfb"; exit 77; }
mirror=${VORL_DEBIAN_MIRROR:-http://deb.debian.org/debian}
base=$build/fresh-debian/base
if [ ! -f "$base/.complete" ]; then
  rm -rf "$base"
  mkdir -p "$base"
  if ! debootstrap --variant=minbase bookworm "$base" "$mirror" >"$build/fresh-debian/debootstrap.log" 2>&1; then
    echo "skipped: debootstrap could not reach $mirror (see $build/fresh-debian/debootstrap.log)"
    exit 77
  fi
  touch "$base/.complete"
fi

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
root=$work/root
cp -a "$base" "$root"
(cd "$build" && cpack -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/vorlboot_*.deb)
cp "$deb" "$root/tmp/"
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true

# An X server of our own, its socket seen inside the new system.
Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp 4>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=:$(head -n1 "$work/display")

cat >"$root/tmp/inside.sh" <<INSIDE
set -eu
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends /tmp/$(basename "$deb") >/tmp/install.log
useradd -m user
useradd -m other
mkdir -p /home/user/.config
printf '[Options]\nCountdown=1\nDefault=A\n[Configurations]\n1=A\n[A]\na=A,"/usr/bin/touch /tmp/started"\n' \
  > /home/user/.config/VORL.INI
chown -R user: /home/user
su user -c "vorlcheck /home/user/.config/VORL.INI" >/dev/null
# What the session runs at login: the chooser for the user with a profile,
# nothing for the one without.
entry=/etc/xdg/autostart/vorlboot.desktop
command=\$(sed -n 's/^Exec=//p' "\$entry")
su other -c "DISPLAY=$display timeout 10 \$command"
test ! -f /tmp/started
su user -c "DISPLAY=$display timeout 30 \$command"
test -f /tmp/started
dpkg -L vorlboot | sort > /tmp/owned
apt-get remove -y -qq vorlboot >/dev/null
# Only the autostart entry stays, as a conffile does until purged; it names
# a program that is gone, so sessions skip it.
left=""
while read -r path; do
  [ -f "\$path" ] && [ "\$path" != "\$entry" ] && left="\$left \$path"
done < /tmp/owned
[ -z "\$left" ] || { echo "left behind by apt-get remove:\$left"; exit 1; }
test ! -e "\$(sed -n 's/^TryExec=//p' "\$entry")"
apt-get purge -y -qq vorlboot >/dev/null
test ! -e "\$entry" || { echo "left behind by apt-get purge: \$entry"; exit 1; }
test -f /home/user/.config/VORL.INI
echo "installed, ran and removed cleanly"
INSIDE
unshare -m sh -c "
  mount --bind /dev '$root/dev' && mount -t proc proc '$root/proc' &&
  mkdir -p '$root/tmp/.X11-unix' && mount --bind /tmp/.X11-unix '$root/tmp/.X11-unix' &&
  chroot '$root' sh /tmp/inside.sh"
