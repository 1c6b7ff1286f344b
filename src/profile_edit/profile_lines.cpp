/*
 * Cuts a profile's text into lines, finds out what each one is, and puts the text together again.
 * SplitLines keeps the line ends and hands the lines to Classify, which callers run again after
 * changing a text. The section of a line depends on the headers above it, so Classify goes through
 * all lines from the top. WrittenValue and Writable deal with values before they are placed in a
 * line.
 */
#include "profile_edit/profile_lines.h"

#include <unordered_map>

#include "ini/profile_document.h"

namespace vorl {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == '\x1a';
}

bool QuotedPair(std::string_view value) {
  return value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
}

}  // namespace

std::vector<ProfileLine> SplitLines(std::string_view text) {
  std::vector<ProfileLine> lines;
  std::size_t pos = 0;
  // A line end at the very end of the text starts no further line: "a\n" is one line, and an empty
  // text gives none.
  while (pos < text.size()) {
    std::size_t end = text.find_first_of("\r\n", pos);
    ProfileLine line;
    if (end == std::string_view::npos) {
      line.text = std::string(text.substr(pos));
      pos = text.size();
    } else {
      line.text = std::string(text.substr(pos, end - pos));
      // compare stops at the end of the text, so a lone "\r" as the last character has width 1.
      std::size_t width = text.compare(end, 2, "\r\n") == 0 ? 2 : 1;
      line.end = std::string(text.substr(end, width));
      pos = end + width;
    }
    lines.push_back(std::move(line));
  }
  Classify(lines);
  return lines;
}

void Classify(std::vector<ProfileLine>& lines) {
  std::unordered_map<std::string, std::size_t> firstCopies;  // folded name -> section number
  std::optional<std::size_t> current;
  for (ProfileLine& line : lines) {
    line.kind = ProfileLine::Kind::Other;
    line.name.clear();
    line.valueBegin = line.valueEnd = 0;
    // A NUL ends what the reader sees of a line.
    const std::string_view seen = std::string_view(line.text).substr(0, line.text.find('\0'));
    const std::string_view trimmed = TrimProfileBlanks(seen);
    if (!trimmed.empty() && trimmed.front() == '[') {
      // The last bracket closes the header, so "[a]b]" names the section "a]b". Without one the
      // line goes on to the key test: "[a=b" is a key named "[a".
      std::size_t close = trimmed.rfind(']');
      if (close != std::string_view::npos) {
        line.kind = ProfileLine::Kind::Header;
        line.name = std::string(TrimProfileBlanks(trimmed.substr(1, close - 1)));
        // Sections are numbered from 0 in the order of their first copies. A name met again
        // inserts nothing, and then its header and the lines below it belong to no section.
        auto [at, inserted] = firstCopies.try_emplace(FoldAsciiCase(line.name), firstCopies.size());
        current = inserted ? std::optional<std::size_t>(at->second) : std::nullopt;
        line.section = current;
        continue;
      }
    }
    line.section = current;
    std::size_t eq = seen.find('=');
    if (eq == std::string_view::npos) continue;
    std::string_view key = TrimProfileBlanks(seen.substr(0, eq));
    if (key.empty()) continue;
    line.kind = ProfileLine::Kind::Key;
    line.name = std::string(key);
    // Blanks are left out of the range but quotes stay inside it, so that an edit can see and keep
    // them. In "a = b " the range is 4 to 5.
    std::size_t begin = eq + 1, end = seen.size();
    while (begin < end && IsBlank(seen[begin])) ++begin;
    while (end > begin && IsBlank(seen[end - 1])) --end;
    if (begin == end) begin = end = eq + 1;  // an empty value goes right after the '='
    line.valueBegin = begin;
    line.valueEnd = end;
  }
}

std::string JoinLines(const std::vector<ProfileLine>& lines) {
  std::string text;
  for (const ProfileLine& line : lines) text += line.text + line.end;
  return text;
}

std::string WrittenValue(std::string_view value, char quote) {
  // Quotes inside a value do no harm, but a value such as 'x' gets a second pair around it, of
  // which the reader takes off just the outer one.
  const bool needsQuotes = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()) || QuotedPair(value));
  if (!needsQuotes) return std::string(value);
  return quote + std::string(value) + quote;
}

// The length is given because the literal would otherwise end at its NUL, and that character would
// not be looked for.
bool Writable(std::string_view value) { return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos; }

}  // namespace vorl
