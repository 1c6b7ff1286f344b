#pragma once
// What the session's own autostart starts: its entries in the configuration
// folders' autostart/, as a desktop starts them at login.
#include <map>
#include <string>
#include <vector>

#include "platform_api/env_lookup.h"

namespace vorl {

// The file name of the program a command line runs, past an env(1) wrapper
// and its assignments.
std::string ProgramOf(const std::vector<std::string>& argv);

// Each entry once by its name, the user's before the system's, hidden ones
// left out: the program it starts (its file name), and the entry's path.
std::map<std::string, std::string> AutostartPrograms(const EnvLookup& env);

}  // namespace vorl
