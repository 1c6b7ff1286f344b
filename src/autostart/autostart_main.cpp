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

#include "contract/command_line.h"
#include "contract/helpers.h"
#include "platform/ini/real_profile_service.h"
#include "platform/record/standard_error_log.h"
#include "profile/profile_names.h"

namespace {

// As the chooser looks for it: a file of the search path that it can read.
// One that is there but cannot be read (unreadable, too large) starts nothing.
bool HasProfile() {
  vorl::RealProfileService service;
  for (const std::string& path : vorl::ProfileSearchPaths(vorl::kProfileFileName)) {
    if (service.Document(path)) return true;
  }
  return false;
}

// The chooser beside this program in a build tree, else where it installs.
std::filesystem::path ChooserPath() {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return vorl::contract::kChooser;
  for (const auto& candidate :
       {self.parent_path() / vorl::contract::kChooser, self.parent_path() / VORL_BIN_RELATIVE / vorl::contract::kChooser}) {
    if (access(candidate.c_str(), X_OK) == 0) return candidate.lexically_normal();
  }
  return vorl::contract::kChooser;
}

}  // namespace

int main(int argc, char** argv) {
  vorl::OpenClosedStandardStreams();
  // In English: the catalogues' reader would cost every login the loading of Qt.
  if (vorl::contract::AnsweredHelpOrVersion(argc, argv, "vorlboot-autostart", [] {
        return "usage: vorlboot-autostart\n"
               "What the session's autostart entry runs: starts vorlboot for a user\n"
               "who has a profile it can read, and nothing for anyone else.\n";
      })) {
    return 0;
  }
  if (!HasProfile()) return 0;
  std::filesystem::path chooser = ChooserPath();
  std::string name = vorl::contract::kChooser;
  char* chooserArgv[] = {name.data(), nullptr};
  if (chooser.has_parent_path()) {
    execv(chooser.c_str(), chooserArgv);
  } else {
    execvp(name.c_str(), chooserArgv);
  }
  std::fprintf(stderr, "vorlboot-autostart: cannot run %s: %s\n", chooser.c_str(), std::strerror(errno));
  return 1;
}
