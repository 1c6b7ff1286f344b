#include "app/helper_path.h"

#include <unistd.h>

#include <filesystem>

namespace vorl {

std::string MinimizeHelperPath() {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  for (const auto& candidate : {self.parent_path() / "vorlboot-minimize",
                                self.parent_path() / VORL_LIBEXEC_RELATIVE / "vorlboot-minimize"}) {
    if (access(candidate.c_str(), X_OK) == 0) return candidate.lexically_normal().string();
  }
  return {};
}

}  // namespace vorl
