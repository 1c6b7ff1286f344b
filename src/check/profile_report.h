#pragma once
// What the chooser would do with a profile, told without starting anything.
#include <string>

namespace vorl {

struct ProfileReport {
  std::string text;
  // 0: it would start without an error box; 1: a start would show one;
  // 2: the profile cannot be read.
  int exitStatus = 0;
};

// The example profile, where this build installs it.
inline constexpr const char* kExampleProfile = VORL_EXAMPLE_PROFILE;

// `profile` empty: the file the chooser would read.
ProfileReport CheckProfile(const std::string& profile);

}  // namespace vorl
