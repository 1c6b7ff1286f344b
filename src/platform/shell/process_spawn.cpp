/*
 * Starts a program through posix_spawn with an environment, signal state and descriptors built for
 * it. SpawnDetached copies our environment minus the withheld names, appends the replacements,
 * prepares attributes and file actions in a SpawnSetUp, and hands the new child to the reaper. A
 * failed step returns its errno value before a child is adopted or pidOut is written.
 */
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
  // The '=' test keeps a longer name out: "PATHX=1" shares its first four characters with "PATH"
  // but has 'X' where '=' must be.
  return std::strncmp(entry, name.data(), name.size()) == 0 && entry[name.size()] == '=';
}

bool IsWithheld(const char* entry, const std::vector<EnvOverride>& overrides) {
  for (const char* name : {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"}) {
    if (Names(entry, name)) return true;
  }
  // Names that get a new value are withheld too, so the program does not see both the old entry
  // and the new one.
  for (const EnvOverride& o : overrides) {
    if (Names(entry, o.name)) return true;
  }
  return false;
}

// The attributes and file actions of one start, destroyed with it.
struct SpawnSetUp {
  posix_spawnattr_t attr;
  posix_spawn_file_actions_t actions;
  bool hasAttr = false, hasActions = false;
  int error = 0;
  SpawnSetUp() {
    error = posix_spawnattr_init(&attr);
    hasAttr = error == 0;
    if (!error) error = posix_spawn_file_actions_init(&actions);
    hasActions = hasAttr && error == 0;
  }
  ~SpawnSetUp() {
    if (hasActions) posix_spawn_file_actions_destroy(&actions);
    if (hasAttr) posix_spawnattr_destroy(&attr);
  }
  SpawnSetUp(const SpawnSetUp&) = delete;
  SpawnSetUp& operator=(const SpawnSetUp&) = delete;
};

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
  // Pointers are taken only once `overridden` is full, since growing it could move the strings and
  // leave them dangling.
  for (const std::string& e : overridden) env.push_back(const_cast<char*>(e.c_str()));
  for (const std::string& e : options.extraEnv) env.push_back(const_cast<char*>(e.c_str()));
  env.push_back(nullptr);

  // Every set-up step can fail (out of memory, mostly): the first failure is
  // what the start reports, and nothing is started.
  SpawnSetUp setUp;
  if (setUp.error) return setUp.error;
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  int error = posix_spawnattr_setsigmask(&setUp.attr, &none);
  if (!error) error = posix_spawnattr_setsigdefault(&setUp.attr, &all);
  if (!error) {
    // Without these flags the mask and default set above would be ignored.
    error = posix_spawnattr_setflags(&setUp.attr, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  }
  if (!error) {
    error = options.stdinFd >= 0 ? posix_spawn_file_actions_adddup2(&setUp.actions, options.stdinFd, 0)
                                 : posix_spawn_file_actions_addopen(&setUp.actions, 0, "/dev/null", O_RDONLY, 0);
  }
  // Comes after the dup2, as stdinFd may itself be 3 or higher; the copy on 0 stays open, and
  // without close-on-exec.
  if (!error) error = posix_spawn_file_actions_addclosefrom_np(&setUp.actions, 3);
  if (error) return error;

  pid_t pid = 0;
  error = posix_spawn(&pid, path.c_str(), &setUp.actions, &setUp.attr, args.data(), env.data());
  if (error != 0) return error;
  reaper.Adopt(pid);
  if (options.pidOut) *options.pidOut = pid;
  return 0;
}

}  // namespace vorl
