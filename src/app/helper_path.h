#pragma once
#include <string>

#include "contract/helpers.h"

namespace vorl {

// A helper program: beside this program in a build tree, else in its
// libexec directory when installed; empty when neither is there.
std::string HelperPath(const char* name);
// A module to load, where the helpers are.
std::string ModulePath(const char* name);
inline std::string MinimizeHelperPath() { return HelperPath(contract::kMinimizeHelper); }
inline std::string ButtonsHelperPath() { return HelperPath(contract::kButtonsHelper); }
inline std::string WorkspaceHelperPath() { return HelperPath(contract::kWorkspaceHelper); }

}  // namespace vorl
