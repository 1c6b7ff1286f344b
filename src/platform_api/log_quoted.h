#pragma once
#include <string>

namespace vorl {

// A name in a record line: in double quotes, a quote or backslash in it
// escaped, a control character (a line's end) as \xHH; a C1 control or a
// mark that turns the direction of the text (which would make the line read
// otherwise than it is) as \uHHHH.
inline std::string LogQuoted(const std::string& text) {
  static constexpr char kHex[] = "0123456789abcdef";
  auto hex = [](std::string& out, unsigned value, int digits) {
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kHex[(value >> shift) & 15];
  };
  auto turnsText = [](unsigned cp) {
    return (cp >= 0x80 && cp <= 0x9f) || cp == 0x061c || cp == 0x200e || cp == 0x200f ||
           (cp >= 0x202a && cp <= 0x202e) || (cp >= 0x2066 && cp <= 0x2069);
  };
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
      continue;
    }
    if (c < 0x20 || c == 0x7f) {
      out += "\\x";
      hex(out, c, 2);
      continue;
    }
    if (c >= 0x80) {
      // A whole UTF-8 sequence is copied, or escaped when it spells a C1
      // control or a mark; a byte of none in the C1 range is escaped too.
      const std::size_t length = c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : c >= 0xc2 ? 2 : 0;
      unsigned cp = length == 4 ? c & 0x07u : length == 3 ? c & 0x0fu : c & 0x1fu;
      bool whole = length > 0 && c <= 0xf4 && i + length <= text.size();
      for (std::size_t k = 1; whole && k < length; ++k) {
        const unsigned char next = static_cast<unsigned char>(text[i + k]);
        whole = (next & 0xc0) == 0x80;
        cp = (cp << 6) | (next & 0x3fu);
      }
      if (!whole) {
        if (c <= 0x9f) {
          out += "\\x";
          hex(out, c, 2);
        } else {
          out += static_cast<char>(c);
        }
        continue;
      }
      if (turnsText(cp)) {
        out += "\\u";
        hex(out, cp, 4);
      } else {
        out.append(text, i, length);
      }
      i += length - 1;
      continue;
    }
    out += static_cast<char>(c);
  }
  return out + "\"";
}

}  // namespace vorl
