#pragma once
// A profile being edited. Every line no edit touches stays as it was, byte
// for byte (comments, blank lines, unknown keys and sections, order,
// spacing, line ends); values are read back with the chooser's own reader,
// so what the window shows is what the chooser will read.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ini/profile_document.h"
#include "profile_edit/profile_lines.h"

namespace vorl {

// Why a file's bytes cannot be edited without changing what the chooser
// reads or the bytes around the edit: too large to be read at all, UTF-16
// (it would be written back as UTF-8), or not UTF-8 (the window's texts
// would change the bytes it cannot show). nullopt when it can be edited.
std::optional<std::string> WhyNotEditable(std::string_view bytes);

class EditedProfile {
 public:
  // `bytes` as read from the file; WhyNotEditable must have said nothing.
  explicit EditedProfile(std::string bytes = {});

  // The file as it now stands, and whether that differs from what was read.
  std::string Text() const;
  bool Changed() const { return Text() != original_; }
  // The edits are kept: what was written is the new reference.
  void MarkSaved() { original_ = Text(); }

  // The chooser's reader on the text as edited.
  const ProfileDocument& Reader() const;

  // A listed key of a section's first copy (the copy the reader searches),
  // in file order; `line` stays valid until the next edit.
  struct Key {
    std::size_t line;
    std::string name;
    std::string value;  // this line's own value, as the reader takes it
  };
  std::vector<Key> Keys(std::string_view section) const;

  // Sets the first copy of `key` (the one the reader takes), or adds the
  // key after the section's last key, or the section at the end.
  void Set(std::string_view section, std::string_view key, std::string_view value);
  // The value of one key line; the key's name, spacing and quotes stay.
  void SetLineValue(std::size_t line, std::string_view value);
  // Adds `key=value` to the section (made at the end when absent): before
  // line `before` when given, else after its last key. Returns its line.
  std::size_t Add(std::string_view section, std::string_view key, std::string_view value,
                  std::optional<std::size_t> before = std::nullopt);
  void RemoveLine(std::size_t line);
  // Exchanges two lines' texts; the line ends stay where they were.
  void SwapLines(std::size_t a, std::size_t b);
  // The texts of `lines` put in the order given: the first of them goes to
  // the lowest of those lines, and so on; the line ends stay in place.
  void PlaceLines(const std::vector<std::size_t>& lines);
  // Every header of the section, its first copy and any later one.
  void RenameSection(std::string_view from, std::string_view to);
  // The section's first copy, header to the line before the next header.
  void RemoveSection(std::string_view section);
  // A key name the section does not have yet, following the pattern of the
  // ones it has (1, 2, 3 or Program1, Program2); `stem` when it has none.
  std::string NewKeyName(std::string_view section, std::string_view stem) const;

  const std::vector<ProfileLine>& Lines() const { return lines_; }

 private:
  std::optional<std::size_t> HeaderOf(std::string_view section) const;
  std::optional<std::size_t> FirstKey(std::string_view section, std::string_view key) const;
  std::string LineEnd() const;
  void Edited();

  std::string original_;
  std::string bom_;
  std::vector<ProfileLine> lines_;
  mutable std::unique_ptr<ProfileDocument> reader_;
};

}  // namespace vorl
