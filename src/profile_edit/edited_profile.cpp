/*
 * Keeps a profile as classified lines and changes just the lines an edit concerns. Lookups start
 * at the first copy of a section, found by HeaderOf, and walk down to the next header. An edit
 * that changes lines ends in Edited, which classifies them all again and drops the cached reader;
 * Reader builds a new one from Text when next asked. Line numbers and references to the reader
 * therefore hold only until the next edit. A byte order mark is kept apart from the lines and put
 * back by Text.
 */
#include "profile_edit/edited_profile.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace vorl {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Well-formed UTF-8: no stray continuation, no overlong form, no surrogate,
// nothing past U+10FFFF.
bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The high bits of the first byte give the length of the sequence: 0xE2 starts three bytes. A
    // continuation byte in this place matches none of the patterns and gets 0, which is refused
    // below.
    std::size_t width = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (width == 0 || i + width > text.size()) return false;
    // The mask leaves the payload bits of the first byte. For E2 82 AC the width is 3 and the mask
    // 0x0F, so code goes from 0x2 to 0x82 to 0x20AC.
    std::uint32_t code = width == 1 ? c : c & (0x7F >> width);
    for (std::size_t k = 1; k < width; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = code << 6 | (next & 0x3F);
    }
    static constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    // kLeast holds the smallest code that needs each width, so C0 80, which decodes to 0 in two
    // bytes, is refused as overlong.
    if (code < kLeast[width] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) return false;
    i += width;
  }
  return true;
}

bool SameName(std::string_view a, std::string_view b) { return FoldAsciiCase(a) == FoldAsciiCase(b); }

// A new line; Classify tells what it is.
ProfileLine BareLine(std::string text, std::string end) {
  ProfileLine line;
  line.text = std::move(text);
  line.end = std::move(end);
  return line;
}

bool QuotedPair(std::string_view value) {
  return value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
}

}  // namespace

std::optional<std::string> WhyNotEditable(std::string_view bytes) {
  if (bytes.size() > kMaxProfileBytes) {
    return "it is larger than " + std::to_string(kMaxProfileBytes >> 20) + " MiB, the most the chooser reads";
  }
  // These marks would fail the UTF-8 test as well; testing them first gives the user the more
  // exact reason.
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    return "it is written in UTF-16, and saving would write it anew as UTF-8";
  }
  if (!IsUtf8(bytes)) return "it is not UTF-8, and saving would change the bytes that cannot be shown";
  return std::nullopt;
}

EditedProfile::EditedProfile(std::string bytes) : original_(std::move(bytes)) {
  std::string_view text = original_;
  // The mark must go before the lines are split, or a '[' right after it would not be the first
  // character of its line and the header would be missed.
  if (text.starts_with(kUtf8Bom)) {
    bom_ = std::string(kUtf8Bom);
    text.remove_prefix(kUtf8Bom.size());
  }
  lines_ = SplitLines(text);
}

std::string EditedProfile::Text() const { return bom_ + JoinLines(lines_); }

const ProfileDocument& EditedProfile::Reader() const {
  // Built on first use after an edit, so several edits in a row cost no parsing by the reader.
  if (!reader_) reader_ = std::make_unique<ProfileDocument>(Text());
  return *reader_;
}

void EditedProfile::Edited() {
  Classify(lines_);
  reader_.reset();
}

std::string EditedProfile::LineEnd() const {
  std::map<std::string, std::size_t> counts;
  for (const ProfileLine& line : lines_) {
    if (!line.end.empty()) ++counts[line.end];
  }
  std::string most = "\n";
  std::size_t best = 0;
  for (const auto& [end, count] : counts) {
    // A strict comparison, so a tie goes to the first in map order: with two "\n" and two "\r\n"
    // the answer is "\n". A text without line ends gives "\n" too.
    if (count > best) most = end, best = count;
  }
  return most;
}

std::optional<std::size_t> EditedProfile::HeaderOf(std::string_view section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    // Only the header of a first copy has a section number, so later copies are passed over even
    // though their names match.
    if (lines_[i].kind == ProfileLine::Kind::Header && lines_[i].section && SameName(lines_[i].name, TrimProfileBlanks(section))) {
      return i;
    }
  }
  return std::nullopt;
}

std::optional<std::size_t> EditedProfile::FirstKey(std::string_view section, std::string_view key) const {
  auto header = HeaderOf(section);
  if (!header) return std::nullopt;
  for (std::size_t i = *header + 1; i < lines_.size() && lines_[i].section == lines_[*header].section; ++i) {
    if (lines_[i].kind == ProfileLine::Kind::Header) break;
    if (lines_[i].kind == ProfileLine::Kind::Key && SameName(lines_[i].name, TrimProfileBlanks(key))) return i;
  }
  return std::nullopt;
}

std::vector<EditedProfile::Key> EditedProfile::Keys(std::string_view section) const {
  std::vector<Key> keys;
  auto header = HeaderOf(section);
  if (!header) return keys;
  for (std::size_t i = *header + 1; i < lines_.size(); ++i) {
    const ProfileLine& line = lines_[i];
    if (line.kind == ProfileLine::Kind::Header) break;
    // A key line has a name that is not empty, as Classify sees to it, so front() is valid. A line
    // such as ";1=x" is classified as a key too and is left out of the list here.
    if (line.kind != ProfileLine::Kind::Key || line.name.front() == ';') continue;
    std::string_view value = std::string_view(line.text).substr(line.valueBegin, line.valueEnd - line.valueBegin);
    if (QuotedPair(value)) value = value.substr(1, value.size() - 2);
    keys.push_back({i, line.name, std::string(value)});
  }
  return keys;
}

void EditedProfile::SetLineValue(std::size_t at, std::string_view value) {
  ProfileLine& line = lines_.at(at);
  // Headers and other lines have no value range to replace. A line number past the end throws from
  // at().
  if (line.kind != ProfileLine::Kind::Key) return;
  std::string_view old = std::string_view(line.text).substr(line.valueBegin, line.valueEnd - line.valueBegin);
  // A pair of quotes already there is reused whatever the new value is: 'a' set to b becomes 'b'.
  // Without one, WrittenValue adds quotes only where the value needs them.
  std::string written = QuotedPair(old) ? old.front() + std::string(value) + old.front() : WrittenValue(value);
  if (old == written) return;
  // From here the stored value range no longer fits the text, until Edited computes it again.
  line.text.replace(line.valueBegin, line.valueEnd - line.valueBegin, written);
  Edited();
}

void EditedProfile::Set(std::string_view section, std::string_view key, std::string_view value) {
  if (auto line = FirstKey(section, key)) {
    SetLineValue(*line, value);
  } else {
    Add(section, key, value);
  }
}

std::size_t EditedProfile::Add(std::string_view section, std::string_view key, std::string_view value,
                               std::optional<std::size_t> before) {
  const std::string end = LineEnd();
  auto header = HeaderOf(section);
  if (!header) {
    // A last line without a line end gets one first, or the new header would be joined to it.
    if (!lines_.empty() && lines_.back().end.empty()) lines_.back().end = end;
    // A blank line sets the new section apart, unless the text already ends in one.
    if (!lines_.empty() && !TrimProfileBlanks(lines_.back().text).empty()) lines_.push_back(BareLine("", end));
    lines_.push_back(BareLine("[" + std::string(section) + "]", end));
    // The new header is not classified yet, but it is the last line, so the search for keys below
    // finds nothing and the key goes right after it.
    header = lines_.size() - 1;
  }
  std::size_t at = *header + 1;
  if (before) {
    at = *before;
  } else {
    // The place is just after the last key, so comments and blank lines that follow it stay below
    // the new line. A section without keys gets the line directly under its header.
    for (std::size_t i = *header + 1; i < lines_.size() && lines_[i].kind != ProfileLine::Kind::Header; ++i) {
      if (lines_[i].kind == ProfileLine::Kind::Key) at = i + 1;
    }
  }
  // Adding at the very end needs the same care for a last line without a line end.
  if (at > 0 && at == lines_.size() && lines_[at - 1].end.empty()) lines_[at - 1].end = end;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                BareLine(std::string(key) + "=" + WrittenValue(value), end));
  Edited();
  return at;
}

void EditedProfile::RemoveLine(std::size_t line) {
  if (line >= lines_.size()) return;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(line));
  Edited();
}

void EditedProfile::SwapLines(std::size_t a, std::size_t b) {
  if (a == b || a >= lines_.size() || b >= lines_.size()) return;
  // Only the texts move, so a last line without a line end stays the one without. The names and
  // value ranges left behind are put right by Edited.
  std::swap(lines_[a].text, lines_[b].text);
  Edited();
}

void EditedProfile::PlaceLines(const std::vector<std::size_t>& lines) {
  std::vector<std::size_t> places = lines;
  std::sort(places.begin(), places.end());
  std::vector<std::string> texts;
  for (std::size_t line : lines) texts.push_back(lines_.at(line).text);
  for (std::size_t i = 0; i < places.size(); ++i) lines_[places[i]].text = std::move(texts[i]);
  Edited();
}

void EditedProfile::RenameSection(std::string_view from, std::string_view to) {
  bool any = false;
  for (ProfileLine& line : lines_) {
    if (line.kind != ProfileLine::Kind::Header || !SameName(line.name, TrimProfileBlanks(from))) continue;
    std::size_t open = line.text.find('[');
    // The last ']' before a NUL, the same bracket Classify took. Without a NUL the search starts
    // at the end of the line.
    std::size_t close = line.text.rfind(']', line.text.find('\0'));
    // Only the name between the blanks is replaced: in "[ Games ]" begin becomes 2 and end 7, so
    // the spacing inside the brackets stays.
    std::size_t begin = open + 1, end = close;
    while (begin < end && TrimProfileBlanks(line.text.substr(begin, 1)).empty()) ++begin;
    while (end > begin && TrimProfileBlanks(line.text.substr(end - 1, 1)).empty()) --end;
    line.text.replace(begin, end - begin, to);
    any = true;
  }
  if (any) Edited();
}

void EditedProfile::RemoveSection(std::string_view section) {
  auto header = HeaderOf(section);
  if (!header) return;
  // Comments and blank lines above the next header belong to the section and go with it.
  std::size_t end = *header + 1;
  while (end < lines_.size() && lines_[end].kind != ProfileLine::Kind::Header) ++end;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*header), lines_.begin() + static_cast<std::ptrdiff_t>(end));
  Edited();
}

std::string EditedProfile::NewKeyName(std::string_view section, std::string_view stem) const {
  std::map<std::string, unsigned long> highest;  // stem -> its highest number
  std::map<std::string, std::size_t> uses;
  std::vector<std::string> names;
  for (const Key& key : Keys(section)) {
    names.push_back(FoldAsciiCase(key.name));
    std::size_t digits = key.name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(key.name[digits - 1]))) --digits;
    // Names without a number at the end set no pattern. Nine digits at most keep std::stoul within
    // a 32-bit unsigned long.
    if (digits == key.name.size() || key.name.size() - digits > 9) continue;
    std::string prefix = key.name.substr(0, digits);
    highest[prefix] = std::max(highest[prefix], std::stoul(key.name.substr(digits)));
    ++uses[prefix];
  }
  std::string prefix(stem);
  unsigned long next = 1;
  if (!uses.empty()) {
    // The prefix used by the most keys wins, and on a tie the first in map order. Program1,
    // Program5 and Tool9 give the prefix Program and the number 6.
    auto most = std::max_element(uses.begin(), uses.end(), [](auto& a, auto& b) { return a.second < b.second; });
    prefix = most->first;
    next = highest[prefix] + 1;
  }
  // Prefixes are counted with their case but names are compared without it. With Program1,
  // Program2 and program3 the first try, Program3, is taken, and the result is Program4.
  for (;; ++next) {
    std::string name = prefix + std::to_string(next);
    if (std::find(names.begin(), names.end(), FoldAsciiCase(name)) == names.end()) return name;
  }
}

}  // namespace vorl
