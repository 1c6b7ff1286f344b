// vorlboot-autostart: what the session's autostart entry runs. The chooser
// comes up for a user who has a profile, their own or the system's, and for
// nobody else: installing the package must not put an empty chooser in
// front of every user.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/ini/real_profile_service.h"
#include "profile/profile_names.h"

namespace {

// As the chooser looks for it: the first regular file of the search path.
bool HasProfile() {
  for (const std::string& path : vorl::ProfileSearchPaths(vorl::kProfileFileName)) {
    struct stat st {};
    if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return true;
  }
  return false;
}

// The chooser beside this program in a build tree, else where it installs.
std::filesystem::path ChooserPath() {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "vorlboot";
  for (const auto& candidate : {self.parent_path() / "vorlboot", self.parent_path() / VORL_BIN_RELATIVE / "vorlboot"}) {
    if (access(candidate.c_str(), X_OK) == 0) return candidate.lexically_normal();
  }
  return "vorlboot";
}

}  // namespace

int main() {
  if (!HasProfile()) return 0;
  std::filesystem::path chooser = ChooserPath();
  char name[] = "vorlboot";
  char* argv[] = {name, nullptr};
  if (chooser.has_parent_path()) {
    execv(chooser.c_str(), argv);
  } else {
    execvp(name, argv);
  }
  std::fprintf(stderr, "vorlboot-autostart: cannot run %s: %s\n", chooser.c_str(), std::strerror(errno));
  return 1;
}
