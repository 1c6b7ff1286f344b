/*
 * Walks the text once, gathering characters into the current argument and pushing it at each blank
 * outside quotes.
 */
#include "platform/shell/split_command.h"

namespace vorl {

std::vector<std::string> SplitCommand(std::string_view text) {
  std::vector<std::string> args;
  std::string current;
  int quotes = 0;
  bool inQuote = false;
  for (char c : text) {
    if (c == '"') {
      if (++quotes == 3) {
        quotes = 0;
        current += c;
      }
      continue;
    }
    // A run of quotes is judged at the next other character: one toggles quoting, two cancel out,
    // so "" alone adds no argument.
    if (quotes == 1) inQuote = !inQuote;
    quotes = 0;
    bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    if (!inQuote && blank) {
      if (!current.empty()) args.push_back(std::move(current));
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) args.push_back(std::move(current));
  return args;
}

}  // namespace vorl
