/*
 * Takes a launch entry's value apart for editing, puts it together again and reports what is wrong
 * with it. The problems are found on the joined value, by the same parsers that read launch
 * entries and their options, so the parts are judged as the text they will become.
 */
#include "profile_edit/entry_text.h"

#include "launcher/entry_options.h"
#include "launcher/launch_entry.h"
#include "profile_edit/profile_lines.h"
#include "text/text_limits.h"

namespace vorl {

EntryParts SplitEntry(std::string_view value) {
  const std::size_t comma = value.find(',');
  const std::size_t lastQuote = value.rfind('"');
  // A closing quote must come after the place of the opening one, at comma + 1; a lone quote there
  // does not count, and the whole value becomes the label.
  if (comma == std::string_view::npos || lastQuote == std::string_view::npos || lastQuote <= comma + 1) {
    return {std::string(value), {}, {}};
  }
  // In Editor,"vi a.txt" the comma is at 6 and the last quote at 16, so the command is the 8
  // characters from 8.
  std::string_view words = value.substr(lastQuote + 1);
  while (!words.empty() && words.front() == ' ') words.remove_prefix(1);
  // The character after the comma is the opening quote, read or not.
  return {std::string(value.substr(0, comma)), std::string(value.substr(comma + 2, lastQuote - comma - 2)),
          std::string(words)};
}

std::string JoinEntry(const EntryParts& parts) {
  std::string value = parts.label + ",\"" + parts.command + "\"";
  if (!parts.words.empty()) value += " " + parts.words;
  return value;
}

std::vector<EntryProblem> EntryProblems(const EntryParts& parts) {
  using Kind = EntryProblem::Kind;
  std::vector<EntryProblem> problems;
  const std::string value = JoinEntry(parts);
  // Splitting at the first comma would cut such a label short and push the rest into the command.
  if (parts.label.find(',') != std::string::npos) problems.push_back({Kind::CommaInLabel, {}});
  if (!Writable(value)) problems.push_back({Kind::NotOneLine, {}});
  if (value.size() > kMaxText) problems.push_back({Kind::TooLong, {}});
  if (parts.command.empty() || !ParseLaunchEntry(value)) problems.push_back({Kind::NoProgram, {}});
  const EntryOptions options = ParseEntryOptions(value);
  for (const std::string& word : options.unknown) problems.push_back({Kind::UnknownWord, word});
  for (const std::string& word : options.outOfRange) problems.push_back({Kind::OutOfRange, word});
  for (const std::string& word : options.unreadable) problems.push_back({Kind::Unreadable, word});
  return problems;
}

}  // namespace vorl
