/*
 * Finds a helper program by following /proc/self/exe to the running program's folder and taking
 * the first of two places where the name is executable.
 */
#include "app/helper_path.h"

#include <unistd.h>

#include <filesystem>

namespace vorl {

std::string HelperPath(const char* name) {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  for (const auto& candidate : {self.parent_path() / name, self.parent_path() / VORL_LIBEXEC_RELATIVE / name}) {
    if (access(candidate.c_str(), X_OK) == 0) return candidate.lexically_normal().string();
  }
  return {};
}

}  // namespace vorl
