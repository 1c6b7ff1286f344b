#pragma once
// A profile's text as lines, each with its own line end, read as the
// chooser's reader reads them: which line is a header, which a key, and the
// section each belongs to. Joining the lines again gives the text back.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorl {

struct ProfileLine {
  enum class Kind { Other, Header, Key };
  std::string text;  // without its line end
  std::string end;   // "\r\n", "\n", "\r", or "" for a last line without one
  Kind kind = Kind::Other;
  std::string name;  // a header's section name or a key's name, trimmed
  // Where the value is in `text`: what follows the '=' up to its NUL or
  // the line's end, blanks and one pair of quotes aside.
  std::size_t valueBegin = 0, valueEnd = 0;
  // The section this line is in (index into the first copies), or none
  // before the first header; a later copy of a section is none too, as the
  // reader searches only the first.
  std::optional<std::size_t> section;
};

// Splits at CR LF, LF and CR.
std::vector<ProfileLine> SplitLines(std::string_view text);
// Classifies every line anew, after an edit.
void Classify(std::vector<ProfileLine>& lines);
std::string JoinLines(const std::vector<ProfileLine>& lines);

// How `value` is written so that the reader gives it back: quoted where
// blanks at its ends or a pair of quotes would otherwise be taken off.
// `quote` is the quote the line had, kept where quoting is needed anyway.
std::string WrittenValue(std::string_view value, char quote = '"');
// Whether a value can stand in a profile at all: no line end, no NUL.
bool Writable(std::string_view value);

}  // namespace vorl
