#pragma once
// The user's folders as the XDG base directory rules name them.
#include <string>
#include <vector>

#include "platform_api/env_lookup.h"

namespace vorl {

// $HOME, else the home folder of the user's account; empty when neither is known.
std::string HomeFolder(const EnvLookup& env);

// `variable` (XDG_CONFIG_HOME, XDG_STATE_HOME) when it is an absolute path,
// else `underHome` below the home folder; empty without a home. Relative
// values are ignored, as the rules say.
std::string BaseFolder(const EnvLookup& env, const char* variable, const char* underHome);

// Where configuration is looked for, the user's first: $XDG_CONFIG_HOME
// (default ~/.config), then each of $XDG_CONFIG_DIRS (default /etc/xdg).
// Relative entries are left out.
std::vector<std::string> ConfigFolders(const EnvLookup& env);

// $XDG_RUNTIME_DIR when it is an absolute path; else empty, and there is none.
std::string RuntimeFolder(const EnvLookup& env);

}  // namespace vorl
