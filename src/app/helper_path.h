#pragma once
#include <string>

namespace vorl {

// A helper program: beside this program in a build tree, else in its
// libexec directory when installed; empty when neither is there.
std::string HelperPath(const char* name);
inline std::string MinimizeHelperPath() { return HelperPath("vorlboot-minimize"); }
inline std::string ButtonsHelperPath() { return HelperPath("vorlboot-buttons"); }

}  // namespace vorl
