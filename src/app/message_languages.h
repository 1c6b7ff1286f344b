#pragma once
// The languages the user wants messages in, as gettext reads them.
#include <string>
#include <vector>

#include "platform_api/env_lookup.h"

namespace vorl {

// Most wanted first. The messages' locale is LC_ALL, else LC_MESSAGES, else
// LANG; under C or POSIX (or none) the list is empty: the texts stay as
// written. Otherwise LANGUAGE's colon-separated list where it has one, else
// that locale. Codesets and modifiers are left off ("de_DE.UTF-8" is "de_DE").
std::vector<std::string> MessageLanguages(const EnvLookup& env);

}  // namespace vorl
