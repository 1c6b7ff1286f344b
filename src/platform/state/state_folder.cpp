/*
 * Names the state folder, makes it, and tells whether it is a real folder owned by this user.
 */
#include "platform/state/state_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/xdg/base_dirs.h"

namespace vorl {

std::string StateFolder(const EnvLookup& env) {
  std::string home = BaseFolder(env, "XDG_STATE_HOME", ".local/state");
  return home.empty() ? std::string() : home + "/vorlboot";
}

bool OurFolder(const std::string& path) {
  struct stat st {};
  // lstat looks at a link itself, so a link to a folder fails S_ISDIR.
  return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid();
}

bool MakePrivateFolders(const std::string& path) {
  // Searching from 1 passes over the leading slash: "/a/b" makes "/a", then "/a/b".
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    std::string part = path.substr(0, slash);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) return true;
  }
}

}  // namespace vorl
