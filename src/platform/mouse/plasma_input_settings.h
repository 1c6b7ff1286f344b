#pragma once
// Plasma keeps its mouse setting in $XDG_CONFIG_HOME/kcminputrc: on Wayland
// per pointer device, in [Libinput][vendor][product][name] LeftHanded, which
// KWin applies at its start; on X11 in [Mouse] XLbInptLeftHanded, which
// Plasma applies at its start. Written as Plasma's mouse settings page
// writes them, so that it shows what was set.
#include <string>
#include <vector>

#include "platform_api/env_lookup.h"

namespace vorl {

// A pointer device as KWin names it.
struct PointerDevice {
  std::string name;
  unsigned vendor = 0;
  unsigned product = 0;
};

// The header line of a nested group, its names escaped as KDE's settings
// library escapes them.
std::string NestedGroupHeader(const std::vector<std::string>& names);

// `text` (a kcminputrc, perhaps empty) with the setting made: for each of
// `devices`, or with none in [Mouse]. Every other line stays as it was.
std::string WithPlasmaLeftHanded(const std::string& text, bool swap, const std::vector<PointerDevice>& devices);

// Writes it to the user's kcminputrc, holding kcminputrc.lock as Plasma's
// programs do. "" when written or already so; else why it was not.
std::string SetPlasmaLeftHanded(bool swap, const std::vector<PointerDevice>& devices, const EnvLookup& env);

}  // namespace vorl
