#pragma once
// One parsed profile file. Parsing takes time linear in the file's size, and
// the document holds the file's text once, with an index of views into it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ini/profile_memory.h"

namespace vorl {

// Larger files are not profiles: they are treated as unreadable.
inline constexpr std::size_t kMaxProfileBytes = 64u << 20;

class ProfileDocument {
 public:
  // Takes the file's bytes; UTF-16 is decoded, a UTF-8 BOM dropped.
  explicit ProfileDocument(std::string_view bytes);
  // The first `size` bytes of `memory` are the file's.
  ProfileDocument(ProfileMemory memory, std::size_t size);
  static ProfileDocument Parse(std::string_view bytes) { return ProfileDocument(bytes); }
  // The index points into the text: a document stays where it was made.
  ProfileDocument(const ProfileDocument&) = delete;
  ProfileDocument& operator=(const ProfileDocument&) = delete;

  // nullopt when absent.
  std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
  // Every listed key name of the section, in file order; empty when absent.
  std::vector<std::string_view> Keys(std::string_view section) const;
  bool HasSection(std::string_view section) const;
  // Each section's name as first written, in file order.
  std::vector<std::string_view> Sections() const;
  // The text as read, after decoding.
  std::string_view Text() const { return text_; }

 private:
  // Names compare without regard to ASCII case.
  struct FoldedHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const;
  };
  struct FoldedEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };
  template <typename V>
  using FoldedMap = std::unordered_map<std::string_view, V, FoldedHash, FoldedEqual>;

  // Where its key and value are in the text: half the room of two views.
  struct Entry {
    std::uint32_t keyAt, keySize, valueAt, valueSize;
    std::string_view Key(const char* text) const { return {text + keyAt, keySize}; }
    std::string_view Value(const char* text) const { return {text + valueAt, valueSize}; }
  };
  // Its entries in file order, copies included, and an open-addressing table
  // of entry numbers that finds the first copy of each key.
  struct Section {
    std::span<const Entry> entries;
    std::span<std::uint32_t> table;  // entry number + 1; 0 is empty
    void BuildIndex(const char* text);
    const Entry* Find(const char* text, std::string_view key) const;
  };
  const Section* FindSection(std::string_view section) const;

  ProfileMemory textMemory_;
  std::string_view text_;
  // Every section's entries, one run each (only a section's first copy has
  // any), in one array sized once, and every section's table in another: a
  // profile read at login is read into memory never touched, where each page
  // grown into costs a fault.
  ProfileMemory entryMemory_;
  std::size_t entryCount_ = 0;
  ProfileMemory tableMemory_;
  std::vector<Section> sections_;
  FoldedMap<std::size_t> index_;                 // name -> first copy
};

// ASCII-only case folding: the profile compares other bytes exactly.
std::string FoldAsciiCase(std::string_view text);
// Whitespace as the profile trims it: space, TAB, LF, VT, FF, CR and Ctrl-Z.
std::string_view TrimProfileBlanks(std::string_view text);

}  // namespace vorl
