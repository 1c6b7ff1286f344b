#include "platform/xdg/base_dirs.h"

#include <pwd.h>
#include <unistd.h>

namespace vorl {

std::string HomeFolder(const EnvLookup& env) {
  if (const char* home = env("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return {};
}

std::string BaseFolder(const EnvLookup& env, const char* variable, const char* underHome) {
  if (const char* value = env(variable); value && value[0] == '/') return value;
  std::string home = HomeFolder(env);
  return home.empty() || home[0] != '/' ? std::string() : home + "/" + underHome;
}

}  // namespace vorl
