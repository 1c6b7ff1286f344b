/*
 * Edits LXDE's mouse key through the shared settings-file editor, choosing beforehand which text
 * the edit starts from: the user's file or a system copy.
 */
#include "platform/mouse/lxde_desktop_conf.h"

#include <sys/stat.h>

#include <cstring>

#include "platform/mouse/settings_file.h"
#include "platform/xdg/base_dirs.h"

namespace vorl {

std::string WithLxdeLeftHanded(const std::string& text, bool swap) {
  return WithKeySet(text, "[Mouse]", "LeftHanded", swap ? "1" : "0");
}

std::string LxdeDesktopConf(const EnvLookup& env) {
  // lxsession and lxinput name the folder after the session they run in.
  const char* session = env("DESKTOP_SESSION");
  // The name becomes one path component, so "a/b", ".." or an unset variable all give
  // lxsession/LXDE/desktop.conf.
  const bool plain = session && *session && !std::strchr(session, '/') && std::strcmp(session, ".") != 0 &&
                     std::strcmp(session, "..") != 0;
  return std::string("lxsession/") + (plain ? session : "LXDE") + "/desktop.conf";
}

std::string SetLxdeLeftHanded(bool swap, const EnvLookup& env) {
  const std::string relative = LxdeDesktopConf(env);
  const std::string user = BaseFolder(env, "XDG_CONFIG_HOME", ".config");
  std::string systemCopy;
  struct stat st {};
  // lstat counts even a dangling link as the user's file, so no system copy is read then.
  if (!user.empty() && lstat((user + "/" + relative).c_str(), &st) != 0) {
    for (const std::string& folder : ConfigFolders(env)) {
      if (folder != user && systemCopy.empty()) systemCopy = ReadSettingsFile(folder + "/" + relative);
    }
  }
  return EditSettingsFile(env, relative, [&](const std::string& text) {
    if (!text.empty() || systemCopy.empty()) return WithLxdeLeftHanded(text, swap);
    const std::string set = WithLxdeLeftHanded(systemCopy, swap);
    // Handing back `text` unchanged makes EditSettingsFile write nothing.
    return set == systemCopy ? text : set;
  });
}

}  // namespace vorl
