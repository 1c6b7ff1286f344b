#include "ini/profile_document.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "text/utf8.h"

namespace vorl {
namespace {

bool IsProfileBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r' || c == '\x1a';
}

std::string DecodeUtf16(std::string_view bytes, bool bigEndian) {
  std::string out;
  out.reserve(bytes.size() / 2);
  auto unit = [&](std::size_t i) -> std::uint32_t {
    auto b0 = static_cast<unsigned char>(bytes[i]);
    auto b1 = static_cast<unsigned char>(bytes[i + 1]);
    return bigEndian ? (b0 << 8 | b1) : (b1 << 8 | b0);
  };
  // The bound needs two whole bytes, so an odd byte at the end is dropped.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    std::uint32_t u = unit(i);
    if (u >= 0xD800 && u < 0xDC00 && i + 3 < bytes.size()) {
      std::uint32_t low = unit(i + 2);
      if (low >= 0xDC00 && low < 0xE000) {
        // Joins a surrogate pair: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The
        // extra step of 2 skips the low half.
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

ProfileMemory CopyOf(std::string_view bytes) {
  ProfileMemory memory(bytes.size(), ProfileMemory::Fill::Any);
  if (!bytes.empty()) std::memcpy(memory.Data(), bytes.data(), bytes.size());
  return memory;
}

// The text the rules apply to: UTF-16 decoded, a UTF-8 BOM dropped,
// anything else passed through as bytes. `memory` may be replaced.
std::string_view TextOf(ProfileMemory& memory, std::size_t size) {
  const std::string_view bytes(memory.Data(), size);
  const bool utf16le = bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE';
  const bool utf16be = bytes.size() >= 2 && bytes[0] == '\xFE' && bytes[1] == '\xFF';
  if (utf16le || utf16be) {
    const std::string decoded = DecodeUtf16(bytes.substr(2), utf16be);
    memory = CopyOf(decoded);
    return {memory.Data(), decoded.size()};
  }
  if (bytes.starts_with("\xEF\xBB\xBF")) return bytes.substr(3);
  return bytes;
}

std::size_t Occurrences(std::string_view text, char c) {
  std::size_t found = 0;
  if (text.empty()) return found;  // an empty file's text has no memory at all
  for (const char* at = text.data(); (at = static_cast<const char*>(std::memchr(at, c, text.data() + text.size() - at)));
       ++at) {
    ++found;
  }
  return found;
}

char FoldChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Takes off one pair of matching quotes; a lone quote or a mixed pair stays in the value.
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
  for (char& c : folded) c = FoldChar(c);
  return folded;
}

std::string_view TrimProfileBlanks(std::string_view text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && IsProfileBlank(text[begin])) ++begin;
  while (end > begin && IsProfileBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

std::size_t ProfileDocument::FoldedHash::operator()(std::string_view name) const {
  std::size_t hash = 1469598103934665603ull;  // FNV-1a over the folded bytes
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(FoldChar(c))) * 1099511628211ull;
  return hash;
}

// Must fold just as FoldedHash does: names that are equal here but hash apart would not be found.
bool ProfileDocument::FoldedEqual::operator()(std::string_view a, std::string_view b) const {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldChar(a[i]) != FoldChar(b[i])) return false;
  }
  return true;
}

ProfileDocument::ProfileDocument(std::string_view bytes)
    : ProfileDocument(CopyOf(bytes), bytes.size()) {}

ProfileDocument::ProfileDocument(ProfileMemory memory, std::size_t fileSize)
    : textMemory_(std::move(memory)), text_(TextOf(textMemory_, fileSize)) {
  const std::string_view text = text_;
  // At most one entry a line, and a line ends at each CR or LF or the end.
  const std::size_t mostEntries = Occurrences(text, '\n') + Occurrences(text, '\r') + 1;
  entryMemory_ = ProfileMemory(mostEntries * sizeof(Entry), ProfileMemory::Fill::Any);
  Entry* const entries = reinterpret_cast<Entry*>(entryMemory_.Data());
  // Where each section's run begins; its end is where the next one begins.
  std::vector<std::size_t> runs;
  std::size_t current = 0;  // section number + 1; lines before the first header belong nowhere
  bool currentIsFirstCopy = false;
  auto endRun = [&] {
    if (current != 0 && currentIsFirstCopy) {
      Section& section = sections_[current - 1];
      section.entries = std::span<const Entry>(entries + runs[current - 1], entryCount_ - runs[current - 1]);
    }
  };

  // The next CR, LF and NUL, each found with memchr and looked for again only
  // once passed: one pass over the text whatever its line ends.
  const char* const begin = text.data();
  const std::size_t size = text.size();
  auto next = [&](char c, std::size_t from) {
    const void* at = from < size ? std::memchr(begin + from, c, size - from) : nullptr;
    return at ? static_cast<std::size_t>(static_cast<const char*>(at) - begin) : size;
  };
  std::size_t nextCr = next('\r', 0), nextLf = next('\n', 0), nextNul = next('\0', 0);
  std::size_t pos = 0;
  while (pos < size) {
    if (nextCr < pos) nextCr = next('\r', pos);
    if (nextLf < pos) nextLf = next('\n', pos);
    if (nextNul < pos) nextNul = next('\0', pos);
    const std::size_t end = std::min(nextCr, nextLf);
    // A NUL ends what it is in; the next line is read as usual.
    std::string_view line = text.substr(pos, std::min(end, nextNul) - pos);
    pos = end;
    if (pos < size) pos += (text[pos] == '\r' && pos + 1 < size && text[pos + 1] == '\n') ? 2 : 1;
    line = TrimProfileBlanks(line);
    if (line.empty()) continue;

    if (line.front() == '[') {
      std::size_t close = line.rfind(']');
      if (close != std::string_view::npos) {
        auto [it, inserted] = index_.try_emplace(TrimProfileBlanks(line.substr(1, close - 1)), sections_.size());
        endRun();
        if (inserted) {
          sections_.emplace_back();
          runs.push_back(entryCount_);
        }
        current = it->second + 1;
        currentIsFirstCopy = inserted;
        continue;
      }
    }
    if (current == 0 || !currentIsFirstCopy) continue;

    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    std::string_view key = TrimProfileBlanks(line.substr(0, eq));
    if (key.empty()) continue;
    const std::string_view value = Unquote(TrimProfileBlanks(line.substr(eq + 1)));
    entries[entryCount_++] = {static_cast<std::uint32_t>(key.data() - begin), static_cast<std::uint32_t>(key.size()),
                              static_cast<std::uint32_t>(value.data() - begin), static_cast<std::uint32_t>(value.size())};
  }
  endRun();
  sections_.shrink_to_fit();

  auto tableSize = [](const Section& section) {
    std::size_t size = 4;
    while (size < section.entries.size() * 2) size *= 2;
    return size;
  };
  std::size_t slots = 0;
  for (const Section& section : sections_) slots += tableSize(section);
  tableMemory_ = ProfileMemory(slots * sizeof(std::uint32_t), ProfileMemory::Fill::Zeroes);
  std::uint32_t* table = reinterpret_cast<std::uint32_t*>(tableMemory_.Data());
  for (Section& section : sections_) {
    section.table = std::span<std::uint32_t>(table, tableSize(section));
    table += section.table.size();
    section.BuildIndex(begin);
  }
}

void ProfileDocument::Section::BuildIndex(const char* text) {
  const std::size_t mask = table.size() - 1;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    for (std::size_t at = FoldedHash{}(entries[i].Key(text)) & mask;; at = (at + 1) & mask) {
      if (table[at] == 0) {
        table[at] = static_cast<std::uint32_t>(i + 1);
        break;
      }
      if (FoldedEqual{}(entries[table[at] - 1].Key(text), entries[i].Key(text))) break;  // the first copy wins
    }
  }
}

const ProfileDocument::Entry* ProfileDocument::Section::Find(const char* text, std::string_view key) const {
  const std::size_t mask = table.size() - 1;
  for (std::size_t at = FoldedHash{}(key) & mask; table[at] != 0; at = (at + 1) & mask) {
    const Entry& entry = entries[table[at] - 1];
    if (FoldedEqual{}(entry.Key(text), key)) return &entry;
  }
  return nullptr;
}

const ProfileDocument::Section* ProfileDocument::FindSection(std::string_view section) const {
  auto s = index_.find(TrimProfileBlanks(section));
  return s == index_.end() ? nullptr : &sections_[s->second];
}

std::optional<std::string_view> ProfileDocument::Find(std::string_view section,
                                                      std::string_view key) const {
  const Section* s = FindSection(section);
  const Entry* entry = s ? s->Find(text_.data(), TrimProfileBlanks(key)) : nullptr;
  if (!entry) return std::nullopt;
  return entry->Value(text_.data());
}

std::vector<std::string_view> ProfileDocument::Keys(std::string_view section) const {
  std::vector<std::string_view> keys;
  if (const Section* s = FindSection(section)) {
    // A line starting with ';' can be read by its name but is never listed.
    for (const Entry& entry : s->entries) {
      const std::string_view key = entry.Key(text_.data());
      if (key.front() != ';') keys.push_back(key);
    }
  }
  return keys;
}

bool ProfileDocument::HasSection(std::string_view section) const {
  return FindSection(section) != nullptr;
}

std::vector<std::string_view> ProfileDocument::Sections() const {
  std::vector<std::pair<std::size_t, std::string_view>> numbered;
  // The map keeps no order, but sections were numbered as their headers first appeared, so sorting
  // by number brings back file order.
  for (const auto& [name, at] : index_) numbered.emplace_back(at, name);
  std::sort(numbered.begin(), numbered.end());
  std::vector<std::string_view> names;
  for (const auto& [at, name] : numbered) names.push_back(name);
  return names;
}

}  // namespace vorl
