#pragma once
// One parsed profile file. Parsing takes time linear in the file's size.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vorl {

class ProfileDocument {
 public:
  static ProfileDocument Parse(std::string_view bytes);

  // nullptr when absent.
  const std::string* Find(std::string_view section, std::string_view key) const;
  // Every listed key name of the section, in file order; empty when absent.
  const std::vector<std::string>& Keys(std::string_view section) const;
  bool HasSection(std::string_view section) const;

 private:
  struct Section {
    std::vector<std::string> listed;                       // file order, copies included
    std::unordered_map<std::string, std::string> values;   // folded key -> first value
  };
  std::vector<Section> sections_;
  std::unordered_map<std::string, std::size_t> index_;     // folded name -> first copy
};

// ASCII-only case folding: the profile compares other bytes exactly.
std::string FoldAsciiCase(std::string_view text);
// Whitespace as the profile trims it: space, TAB, LF, VT, FF, CR and Ctrl-Z.
std::string_view TrimProfileBlanks(std::string_view text);

}  // namespace vorl
