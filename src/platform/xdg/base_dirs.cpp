/*
 * Works out the user's folders from the environment, with the account's home and fixed defaults to
 * fall back on. ConfigFolders builds on BaseFolder, which builds on HomeFolder; an empty string
 * means that no usable folder was found.
 */
#include "platform/xdg/base_dirs.h"

#include <pwd.h>
#include <unistd.h>

namespace vorl {

std::string HomeFolder(const EnvLookup& env) {
  // An empty HOME counts as unset.
  if (const char* home = env("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return {};
}

std::string BaseFolder(const EnvLookup& env, const char* variable, const char* underHome) {
  if (const char* value = env(variable); value && value[0] == '/') return value;
  std::string home = HomeFolder(env);
  // HomeFolder may return a relative HOME as it stands, so it is checked here.
  return home.empty() || home[0] != '/' ? std::string() : home + "/" + underHome;
}

std::vector<std::string> ConfigFolders(const EnvLookup& env) {
  std::vector<std::string> folders;
  // A relative XDG_CONFIG_HOME leaves no home folder to look in.
  const char* homeSet = env("XDG_CONFIG_HOME");
  // BaseFolder is asked only when the variable is unset or empty, so it gives the default below
  // home.
  std::string configHome = homeSet && *homeSet ? homeSet : BaseFolder(env, "XDG_CONFIG_HOME", ".config");
  if (!configHome.empty() && configHome.front() == '/') folders.push_back(configHome);
  const char* dirsSet = env("XDG_CONFIG_DIRS");
  const std::string dirs = dirsSet && *dirsSet ? dirsSet : "/etc/xdg";
  // Empty and relative parts are dropped: "/a::b:/c" gives /a and /c. The last part sets start
  // past the end, which stops the loop.
  for (std::size_t start = 0; start <= dirs.size();) {
    std::size_t colon = dirs.find(':', start);
    if (colon == std::string::npos) colon = dirs.size();
    std::string dir = dirs.substr(start, colon - start);
    if (!dir.empty() && dir.front() == '/') folders.push_back(std::move(dir));
    start = colon + 1;
  }
  return folders;
}

std::string RuntimeFolder(const EnvLookup& env) {
  const char* runtime = env("XDG_RUNTIME_DIR");
  return runtime && runtime[0] == '/' ? runtime : std::string();
}

}  // namespace vorl
