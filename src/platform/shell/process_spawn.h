#pragma once
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/shell/child_reaper.h"

namespace vorl {

// A variable the started programs get otherwise than we have it: set to
// `value`, or left out when there is none.
struct EnvOverride {
  std::string name;
  std::optional<std::string> value;
};

struct SpawnOptions {
  std::vector<std::string> extraEnv;  // NAME=value, added to ours
  std::vector<EnvOverride> overrides;
  int stdinFd = -1;                   // -1: /dev/null
  pid_t* pidOut = nullptr;
};

// Starts `path` detached: a session of its own, a clean signal state,
// standard input from /dev/null, no descriptor beyond 0-2, and none of our
// start-up tokens. Returns 0 or an errno value; `reaper` reaps the child
// when it ends while the event loop runs.
int SpawnDetached(ChildReaper& reaper, const std::string& path, const std::vector<std::string>& argv,
                  const SpawnOptions& options = {});

}  // namespace vorl
