#pragma once
// The chooser's own folder of state, $XDG_STATE_HOME/vorlboot (default
// ~/.local/state/vorlboot): what it keeps between runs lives there.
#include <string>

#include "platform_api/env_lookup.h"

namespace vorl {

// Empty when there is no home to put it in.
std::string StateFolder(const EnvLookup& env);
// A folder of this user's, not a link to one elsewhere.
bool OurFolder(const std::string& path);
// Makes `path` and its missing parents, private to the user.
bool MakePrivateFolders(const std::string& path);

}  // namespace vorl
