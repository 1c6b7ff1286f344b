#include "platform/shell/process_spawn.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <cstring>
#include <string_view>

extern char** environ;

namespace vorl {
namespace {

bool Names(const char* entry, std::string_view name) {
  return std::strncmp(entry, name.data(), name.size()) == 0 && entry[name.size()] == '=';
}

bool IsWithheld(const char* entry, const std::vector<EnvOverride>& overrides) {
  for (const char* name : {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"}) {
    if (Names(entry, name)) return true;
  }
  for (const EnvOverride& o : overrides) {
    if (Names(entry, o.name)) return true;
  }
  return false;
}

}  // namespace

int SpawnDetached(ChildReaper& reaper, const std::string& path, const std::vector<std::string>& argv,
                  const SpawnOptions& options) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::vector<char*> env;
  for (char** e = environ; e && *e; ++e) {
    if (!IsWithheld(*e, options.overrides)) env.push_back(*e);
  }
  std::vector<std::string> overridden;
  for (const EnvOverride& o : options.overrides) {
    if (o.value) overridden.push_back(o.name + "=" + *o.value);
  }
  for (const std::string& e : overridden) env.push_back(const_cast<char*>(e.c_str()));
  for (const std::string& e : options.extraEnv) env.push_back(const_cast<char*>(e.c_str()));
  env.push_back(nullptr);

  posix_spawnattr_t attr;
  posix_spawn_file_actions_t actions;
  posix_spawnattr_init(&attr);
  posix_spawn_file_actions_init(&actions);
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &all);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK |
                                      POSIX_SPAWN_SETSIGDEF);
  if (options.stdinFd >= 0) {
    posix_spawn_file_actions_adddup2(&actions, options.stdinFd, 0);
  } else {
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  }
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);

  pid_t pid = 0;
  int error = posix_spawn(&pid, path.c_str(), &actions, &attr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  if (error != 0) return error;
  reaper.Adopt(pid);
  if (options.pidOut) *options.pidOut = pid;
  return 0;
}

}  // namespace vorl
