#pragma once
// A launch entry's value in the parts the settings window edits one by one:
// Label,"Program Parameters" and the words after the closing quote.
#include <string>
#include <string_view>
#include <vector>

namespace vorl {

struct EntryParts {
  std::string label;    // before the first comma
  std::string command;  // between the quotes: the program and its parameters
  std::string words;    // options and conditions after the last quote
  bool operator==(const EntryParts&) const = default;
};

// Where a value has no quote or no comma, all of it is the label.
EntryParts SplitEntry(std::string_view value);
std::string JoinEntry(const EntryParts& parts);

// What the chooser would make of an entry with these parts that it would
// not start as written: none when nothing. The window words each.
struct EntryProblem {
  enum class Kind { CommaInLabel, NotOneLine, TooLong, NoProgram, UnknownWord, OutOfRange, Unreadable };
  Kind kind;
  std::string word;  // the word of the last three
  bool operator==(const EntryProblem&) const = default;
};
std::vector<EntryProblem> EntryProblems(const EntryParts& parts);

}  // namespace vorl
