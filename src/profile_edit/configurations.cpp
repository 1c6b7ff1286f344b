/*
 * Edits the rows of the configuration list together with the sections those rows name. Each
 * editing function takes the rows by position, reads them anew from the profile and works through
 * EditedProfile, whose line numbers hold only until the next edit. That is why rows are fetched
 * again after a change instead of being reused.
 */
#include "profile_edit/configurations.h"

#include "profile/profile_names.h"

namespace vorl {

std::vector<EditedProfile::Key> ConfigurationRows(const EditedProfile& profile) {
  std::vector<EditedProfile::Key> rows = profile.Keys(kConfigurationsSection);
  // The chooser reads each row by its key: a repeated key gives the first
  // copy's name.
  for (EditedProfile::Key& row : rows) {
    row.value = std::string(profile.Reader().Find(kConfigurationsSection, row.name).value_or(""));
  }
  return rows;
}

std::vector<EditedProfile::Key> ConfigurationEntries(const EditedProfile& profile, std::string_view name) {
  std::vector<EditedProfile::Key> entries;
  for (EditedProfile::Key& key : profile.Keys(name)) {
    if (key.name != kSwapMouseKey) entries.push_back(std::move(key));
  }
  return entries;
}

void AddConfiguration(EditedProfile& profile, std::string_view name) {
  // With no numbered row to follow, the empty stem makes the first key "1"; after rows 1 and 2 the
  // next is "3".
  profile.Add(kConfigurationsSection, profile.NewKeyName(kConfigurationsSection, ""), name);
  if (!profile.Reader().HasSection(name)) {
    // An empty section, so that the new configuration has a place for entries.
    profile.Add(name, kSwapMouseKey, "0");
  }
}

void RenameConfiguration(EditedProfile& profile, std::size_t row, std::string_view name) {
  auto rows = ConfigurationRows(profile);
  if (row >= rows.size() || rows[row].value == name) return;
  const std::string old = rows[row].value;
  profile.SetLineValue(rows[row].line, name);
  for (const char* option : {kDefaultKey, kCommonKey}) {
    // Compared before the section is renamed, with the old name exactly as the row gave it.
    if (profile.Reader().Find(kOptionsSection, option) == std::optional<std::string_view>(old)) {
      profile.Set(kOptionsSection, option, name);
    }
  }
  bool stillNamed = false;
  for (const auto& other : ConfigurationRows(profile)) stillNamed |= other.value == old;
  // The section keeps its old name while another row still uses it, and also when the new name
  // already has a section, which the row then shares.
  if (!stillNamed && !profile.Reader().HasSection(name)) profile.RenameSection(old, name);
}

void RemoveConfiguration(EditedProfile& profile, std::size_t row) {
  auto rows = ConfigurationRows(profile);
  if (row >= rows.size()) return;
  const std::string name = rows[row].value;
  profile.RemoveLine(rows[row].line);
  // Read after the removal, so the row just taken out does not count as a user of the section.
  for (const auto& other : ConfigurationRows(profile)) {
    if (other.value == name) return;
  }
  profile.RemoveSection(name);
}

void MoveConfigurationDown(EditedProfile& profile, std::size_t row) {
  auto rows = ConfigurationRows(profile);
  if (row + 1 >= rows.size()) return;
  profile.SwapLines(rows[row].line, rows[row + 1].line);
}

}  // namespace vorl
