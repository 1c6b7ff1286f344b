#pragma once
#include <string>

namespace vorl {

// The minimise helper: beside this program in a build tree, else in its
// libexec directory when installed; empty when neither is there.
std::string MinimizeHelperPath();

}  // namespace vorl
