#include "launcher/launch_entry.h"

#include "text/text_limits.h"

namespace vorl {

std::optional<ParsedEntry> ParseLaunchEntry(std::string_view value) {
  std::string text = CutText(value);
  std::size_t lastQuote = text.rfind('"');
  if (lastQuote == std::string::npos) return std::nullopt;
  text.resize(lastQuote);
  std::size_t comma = text.find(',');
  if (comma == std::string::npos || comma + 1 >= text.size()) return std::nullopt;
  // The character after the comma, normally the opening quote, is skipped
  // whatever it is.
  std::string program = text.substr(comma + 2);
  std::size_t blank = program.find(' ');
  if (blank == std::string::npos) return ParsedEntry{std::move(program), std::nullopt};
  return ParsedEntry{program.substr(0, blank), program.substr(blank + 1)};
}

}  // namespace vorl
