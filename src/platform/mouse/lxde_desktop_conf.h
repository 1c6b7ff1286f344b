#pragma once
// LXDE keeps its mouse setting in lxsession's desktop.conf,
// $XDG_CONFIG_HOME/lxsession/<session>/desktop.conf, and lxsession applies
// it at each login. The user's copy, once there, is read instead of the
// system's (/etc/xdg/lxsession/LXDE/desktop.conf, which names the window
// manager among others), so a new one starts as a copy of the system's.
#include <string>

#include "platform_api/env_lookup.h"

namespace vorl {

// `text` (a desktop.conf, perhaps empty) with [Mouse] LeftHanded set as
// lxinput writes it, every other line kept as it was.
std::string WithLxdeLeftHanded(const std::string& text, bool swap);

// The file under the configuration folders: lxsession/$DESKTOP_SESSION (a
// plain name, else LXDE)/desktop.conf.
std::string LxdeDesktopConf(const EnvLookup& env);

// Writes it to the user's desktop.conf as SetLxqtLeftHanded writes
// session.conf; a user without one gets the system's copy with the key set,
// or nothing at all where that already says so. "" when written or already
// so; else why it was not.
std::string SetLxdeLeftHanded(bool swap, const EnvLookup& env);

}  // namespace vorl
