#pragma once
// LXQt keeps its mouse setting in $XDG_CONFIG_HOME/lxqt/session.conf and
// applies it when its session starts.
#include <string>

#include "platform_api/env_lookup.h"

namespace vorl {

// `text` (a session.conf, perhaps empty) with [Mouse] left_handed set, every
// other line kept as it was.
std::string WithLeftHanded(const std::string& text, bool swap);

// Writes it to the user's session.conf, whole, through a new file renamed
// into place (a link there is followed to the file it names), keeping its
// mode and owner. "" when written or already so; else why it was not: a
// file the user made read-only, or another's, is left alone.
std::string SetLxqtLeftHanded(bool swap, const EnvLookup& env);

}  // namespace vorl
