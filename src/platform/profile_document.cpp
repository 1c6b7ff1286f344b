/*
 * Turns the bytes of a profile into sections of keys and values, and answers look-ups that ignore
 * ASCII case and outer blanks. Parse settles the encoding first, then walks the text line by line
 * and files each entry under the header last met. For values, the first copy of a section or key
 * wins. Names are trimmed and folded alike when stored and when looked up, so a change to one side
 * must be made to the other.
 */
#include "platform/profile_document.h"

#include <cstdint>

namespace vorl {
namespace {

bool IsProfileBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r' || c == '\x1a';
}

// Writes one code point as one to four bytes: 0x20AC becomes E2 82 AC. The value is not checked
// here; DecodeUtf16 replaces lone surrogates before it calls.
void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string DecodeUtf16(std::string_view bytes, bool bigEndian) {
  std::string out;
  out.reserve(bytes.size() / 2);
  auto unit = [&](std::size_t i) -> std::uint32_t {
    auto b0 = static_cast<unsigned char>(bytes[i]);
    auto b1 = static_cast<unsigned char>(bytes[i + 1]);
    return bigEndian ? (b0 << 8 | b1) : (b1 << 8 | b0);
  };
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    std::uint32_t u = unit(i);
    // A high unit is half of a pair only if a whole low unit follows. D83D DE00 gives 0x10000 +
    // (0x3D << 10) + 0x200 = 0x1F600, and the extra step of 2 then passes the low unit.
    if (u >= 0xD800 && u < 0xDC00 && i + 3 < bytes.size()) {
      std::uint32_t low = unit(i + 2);
      if (low >= 0xDC00 && low < 0xE000) {
        AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        i += 2;
        continue;
      }
    }
    if (u >= 0xD800 && u < 0xE000) u = 0xFFFD;  // lone surrogate
    AppendUtf8(out, u);
  }
  return out;
}

// The text the rules apply to: UTF-16 decoded, a UTF-8 BOM dropped,
// anything else passed through as bytes.
std::string_view TextOf(std::string_view bytes, std::string& decoded) {
  // A UTF-16 result is a view into `decoded`, so the caller must keep that string alive and
  // unchanged while it reads the text.
  if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') {
    decoded = DecodeUtf16(bytes.substr(2), false);
    return decoded;
  }
  if (bytes.size() >= 2 && bytes[0] == '\xFE' && bytes[1] == '\xFF') {
    decoded = DecodeUtf16(bytes.substr(2), true);
    return decoded;
  }
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return bytes.substr(3);
  return bytes;
}

// Takes off one matching pair after the outer trim, so blanks inside the quotes survive; a lone
// quote stays.
std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

}  // namespace

std::string FoldAsciiCase(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
}

std::string_view TrimProfileBlanks(std::string_view text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && IsProfileBlank(text[begin])) ++begin;
  while (end > begin && IsProfileBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

ProfileDocument ProfileDocument::Parse(std::string_view bytes) {
  std::string decoded;
  std::string_view text = TextOf(bytes, decoded);

  ProfileDocument doc;
  Section* current = nullptr;  // lines before the first header belong nowhere
  bool currentIsFirstCopy = false;

  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end;
    if (pos < text.size()) {
      pos += (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;
    }
    // A NUL ends what it is in; the next line is read as usual.
    if (std::size_t nul = line.find('\0'); nul != std::string_view::npos) {
      line = line.substr(0, nul);
    }
    line = TrimProfileBlanks(line);
    if (line.empty()) continue;

    if (line.front() == '[') {
      // The last bracket closes the name, so "[a]b]" names "a]b", and text after it is ignored.
      // Without a closing bracket the line is read as a possible entry.
      std::size_t close = line.rfind(']');
      if (close != std::string_view::npos) {
        std::string folded = FoldAsciiCase(TrimProfileBlanks(line.substr(1, close - 1)));
        auto [it, inserted] = doc.index_.try_emplace(folded, doc.sections_.size());
        if (inserted) doc.sections_.emplace_back();
        // Taken afresh at every header, since emplace_back may have moved the sections; between
        // headers the vector does not grow.
        current = &doc.sections_[it->second];
        currentIsFirstCopy = inserted;
        continue;
      }
    }
    // A repeated section adds nothing, not even keys its first copy lacks.
    if (current == nullptr || !currentIsFirstCopy) continue;

    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    std::string_view key = TrimProfileBlanks(line.substr(0, eq));
    if (key.empty()) continue;
    std::string_view value = Unquote(TrimProfileBlanks(line.substr(eq + 1)));
    // A key such as ";a" is left out of Keys, yet Find still returns its value.
    if (key.front() != ';') current->listed.emplace_back(key);
    current->values.try_emplace(FoldAsciiCase(key), value);
  }
  return doc;
}

const std::string* ProfileDocument::Find(std::string_view section,
                                         std::string_view key) const {
  auto s = index_.find(FoldAsciiCase(TrimProfileBlanks(section)));
  if (s == index_.end()) return nullptr;
  const auto& values = sections_[s->second].values;
  auto v = values.find(FoldAsciiCase(TrimProfileBlanks(key)));
  return v == values.end() ? nullptr : &v->second;
}

// An unknown section gives a shared empty list, so the returned reference is valid either way.
const std::vector<std::string>& ProfileDocument::Keys(std::string_view section) const {
  static const std::vector<std::string> kNone;
  auto s = index_.find(FoldAsciiCase(TrimProfileBlanks(section)));
  return s == index_.end() ? kNone : sections_[s->second].listed;
}

bool ProfileDocument::HasSection(std::string_view section) const {
  return index_.count(FoldAsciiCase(TrimProfileBlanks(section))) != 0;
}

}  // namespace vorl
