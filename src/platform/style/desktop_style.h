#pragma once
// What the desktop says of its colours where Qt 6 does not hear it: GNOME's
// Dark style (org.gnome.desktop.interface color-scheme, what its Settings
// set), which Qt 6.4 does not read, and LXQt's palette, which its own Qt 5
// theme plugin applies and a Qt 6 program cannot load.
#include <optional>
#include <string>

#include "platform_api/env_lookup.h"

namespace vorl {

// A palette as the desktop keeps it: colour names ("#232323"); empty where
// it names none.
struct DesktopColours {
  std::string window, windowText, base, text, highlight, highlightedText, link, linkVisited;
};

struct DesktopStyle {
  bool prefersDark = false;               // the desktop asks programs for their dark style
  std::optional<DesktopColours> colours;  // the desktop's own palette, to be taken as it stands
};

// Read from the desktop named by XDG_CURRENT_DESKTOP (and LXQt's
// QT_QPA_PLATFORMTHEME=lxqt): GNOME's setting through GSettings, only on
// GNOME; LXQt's [Palette] of lxqt.conf, the user's keys before the system's.
DesktopStyle ReadDesktopStyle(const EnvLookup& env);

// The [Palette] group of lxqt.conf texts, the first given first, key by key.
std::optional<DesktopColours> LxqtPalette(const std::string& userConf, const std::string& systemConf);

}  // namespace vorl
