#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
set -euo pipefail
packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
  qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libglib2.0-dev libfontconfig-dev libxcb1-dev libxcb-xtest0-dev libxcb-xfixes0-dev libxcb-res0-dev libxcb-randr0-dev libxcb-xinput-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils x11-xserver-utils shared-mime-info desktop-file-utils openbox
  xdotool wmctrl dbus-daemon dbus-x11 libglib2.0-bin
  dpkg-dev lintian debootstrap imagemagick x11-utils mandoc appstream libkf5config-bin python3-gi
  mutter xwayland weston qt6-wayland kwin-wayland kwin-x11 python3-dbus gnome-shell python3-dbusmock
  xterm x11-apps zenity xfwm4 dex
  systemd dbus-user-session dconf-gsettings-backend gsettings-desktop-schemas python3-xdg sway
  mate-settings-daemon-common cinnamon-desktop-data xfconf xfce4-settings xinput fonts-liberation2
  at-spi2-core python3-pyatspi gir1.2-atspi-2.0 trayer libfaketime fonts-noto-cjk
  qt6-gtk-platformtheme marco tk gedit gnome-text-editor qterminal qt6-tools-dev-tools gnome-terminal firefox-esr
  pluma i3-wm
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
# Another apt or dpkg at work holds the lock: wait for it (up to 15 min) rather than fail at once.
wait_lock=(-o DPkg::Lock::Timeout=900)
$sudo apt-get "${wait_lock[@]}" update -qq
$sudo apt-get "${wait_lock[@]}" install -y -qq --no-install-recommends "${missing[@]}"
