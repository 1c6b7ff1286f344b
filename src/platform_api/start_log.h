#pragma once
// The record of what a start did: one short line per event on standard
// error, which the systemd generator's unit sends to the journal and X
// sessions to ~/.xsession-errors, so that a box dismissed at login leaves
// a trace. The lines' form is documented in vorlboot(1); keep it stable.
#include <string>

namespace vorl {

class StartLog {
 public:
  virtual ~StartLog() = default;
  // One event, without the "vorlboot: " prefix and the line's end.
  virtual void Note(const std::string& event) = 0;

  // A record that keeps nothing, for the parts of a program that have none.
  static StartLog& None();
};

class NoStartLog : public StartLog {
 public:
  void Note(const std::string&) override {}
};

inline StartLog& StartLog::None() {
  static NoStartLog none;
  return none;
}

// A name in a record line: in double quotes, a quote or backslash in it
// escaped, and a control character (a line's end) as \xHH.
inline std::string LogQuoted(const std::string& text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7f) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

}  // namespace vorl
