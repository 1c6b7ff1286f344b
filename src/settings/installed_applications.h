#pragma once
// The applications the desktop's menus show: the desktop entries in the XDG
// data folders' applications/, each once by its ID, the user's first.
#include <string>
#include <vector>

#include "platform_api/env_lookup.h"

namespace vorl {

struct InstalledApplication {
  std::string id;    // the desktop-file ID, which an entry's program may be
  std::string name;  // its Name=
};

// Sorted by name; entries hidden from menus (NoDisplay, Hidden) left out.
std::vector<InstalledApplication> InstalledApplications(const EnvLookup& env);

}  // namespace vorl
