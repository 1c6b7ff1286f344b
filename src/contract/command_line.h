#pragma once
// The two words every program here answers on its command line, before it
// does anything else: --help and --version print to standard output and end
// the program with 0. Every other argument is ignored where the program
// takes none.
#include <cstdio>
#include <cstring>
#include <string>

namespace vorl::contract {

inline constexpr const char* kVersion = VORL_VERSION;

// True when one of `argv` is --help or --version, which is then answered
// with what `usage()` gives (asked only then: it may load the user's
// language) or the version.
template <class Usage>
bool AnsweredHelpOrVersion(int argc, char** argv, const char* program, Usage usage) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      std::fputs(std::string(usage()).c_str(), stdout);
      return true;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("%s %s\n", program, kVersion);
      return true;
    }
  }
  return false;
}

}  // namespace vorl::contract
