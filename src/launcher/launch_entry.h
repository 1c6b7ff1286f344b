#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace vorl {

// A launch entry's value: Label,"Program Parameters".
struct ParsedEntry {
  std::string program;
  std::optional<std::string> parameters;  // none when the program has no blank after it
  bool operator==(const ParsedEntry&) const = default;
};

// Nothing when the value has no double quote, no comma before its last
// double quote, or nothing after that comma.
std::optional<ParsedEntry> ParseLaunchEntry(std::string_view value);

}  // namespace vorl
