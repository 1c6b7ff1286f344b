#pragma once
#include <cstdint>
#include <string>

namespace vorl {

inline constexpr int kNoAssociationHelpContext = 20;
inline constexpr int kShellErrorHelpContext = 31;
inline constexpr int kMalformedEntryHelpContext = 0;

// Each message is at most 255 characters.
std::string NoAssociationMessage(const std::string& program);
std::string ShellErrorMessage(std::uint16_t result, const std::string& program);
std::string MalformedEntryMessage(const std::string& key, const std::string& configuration);

}  // namespace vorl
