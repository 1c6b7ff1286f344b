#pragma once
#include <cstdint>
#include <string>

namespace vorl {

inline constexpr int kNoAssociationHelpContext = 20;
inline constexpr int kShellErrorHelpContext = 31;
inline constexpr int kMalformedEntryHelpContext = 0;

// The boxes' texts with %1 and %2 for what is filled in: English as the
// system has them, or the user's language.
struct LaunchWording {
  std::string noAssociation;  // %1 the program
  std::string shellError;     // %1 the result, %2 the program
  std::string malformed;      // %1 the key, %2 the configuration
  static const LaunchWording& English();
};

// Each message is at most 255 characters.
std::string NoAssociationMessage(const std::string& program, const LaunchWording& = LaunchWording::English());
std::string ShellErrorMessage(std::uint16_t result, const std::string& program,
                              const LaunchWording& = LaunchWording::English());
std::string MalformedEntryMessage(const std::string& key, const std::string& configuration,
                                  const LaunchWording& = LaunchWording::English());

}  // namespace vorl
