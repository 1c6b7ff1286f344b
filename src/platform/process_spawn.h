#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/child_reaper.h"

namespace vorl {

struct SpawnOptions {
  std::vector<std::string> extraEnv;  // NAME=value, added to ours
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
