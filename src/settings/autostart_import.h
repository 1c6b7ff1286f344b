#pragma once
// The session's own autostart programs, as the session would start them,
// for adding to a configuration; and turning one off for this user as the
// XDG autostart rules have it: Hidden=true in the user's own copy.
#include <string>
#include <vector>

#include "platform_api/env_lookup.h"

namespace vorl {

struct AutostartProgram {
  std::string name;     // the entry's Name=, else its file name
  std::string command;  // its Exec= without field codes
  std::string path;     // the entry that the session reads
};

// Sorted by name.
std::vector<AutostartProgram> SessionAutostart(const EnvLookup& env);

// Writes the user's copy of the entry with Hidden=true: the user's own
// entry changed in that one line, or a copy of the system's. "" when done,
// else why not.
std::string TurnOffForThisUser(const EnvLookup& env, const AutostartProgram& program);

}  // namespace vorl
