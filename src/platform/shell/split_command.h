#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vorl {

// Splits a parameters text into arguments without a shell: blanks separate,
// double quotes group, three double quotes make one literal quote, and
// everything else, backslashes included, is taken as it stands.
std::vector<std::string> SplitCommand(std::string_view text);

}  // namespace vorl
