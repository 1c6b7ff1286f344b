/*
 * Looks for helpers and modules relative to the running executable, so neither the working
 * directory nor PATH matters.
 */
#include "app/helper_path.h"

#include <unistd.h>

#include <filesystem>

namespace vorl {

namespace {

std::string Beside(const char* name, int mode) {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Where /proc cannot be read, the result is empty, as for a missing file.
  if (ec) return {};
  for (const auto& candidate : {self.parent_path() / name, self.parent_path() / VORL_LIBEXEC_RELATIVE / name}) {
    if (access(candidate.c_str(), mode) == 0) return candidate.lexically_normal().string();
  }
  return {};
}

}  // namespace

std::string HelperPath(const char* name) { return Beside(name, X_OK); }

std::string ModulePath(const char* name) { return Beside(name, R_OK); }

}  // namespace vorl
