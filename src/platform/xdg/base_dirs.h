#pragma once
// The user's folders as the XDG base directory rules name them.
#include <string>

#include "platform_api/env_lookup.h"

namespace vorl {

// $HOME, else the home folder of the user's account; empty when neither is known.
std::string HomeFolder(const EnvLookup& env);

// `variable` (XDG_CONFIG_HOME, XDG_STATE_HOME) when it is an absolute path,
// else `underHome` below the home folder; empty without a home. Relative
// values are ignored, as the rules say.
std::string BaseFolder(const EnvLookup& env, const char* variable, const char* underHome);

}  // namespace vorl
