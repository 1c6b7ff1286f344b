/*
 * Turns the profile's sections into the rows to choose from, a configuration's launch entries and
 * the name to start when the count ends. SelectedWhenTheCountEnds builds its rows through
 * LoadCatalogue, so a kept choice counts only while it would still be offered.
 */
#include "profile/catalogue.h"

#include <algorithm>

#include "profile/profile_names.h"

namespace vorl {

void LoadCatalogue(const TIniFile& ini, const std::string& common,
                   const std::string& defaultName,
                   const std::function<void(const std::string&)>& appendRow,
                   std::int16_t& defaultRow) {
  // The catalogue is one moment's look at the file: no event comes in between.
  auto moment = ini.OneMoment();
  TStringList keys;
  ini.ReadSection(kConfigurationsSection, keys);
  std::int16_t rows = 0;
  for (const std::string& key : keys) {
    std::string name = ini.ReadString(kConfigurationsSection, key, "");
    if (common != kNone && name == common) continue;  // Common is never offered
    appendRow(name);
    // The two can be equal here only when both are NONE: that row is offered but never becomes the
    // default. Skipped names take no number, so with A, the Common one and B, a default of B gives
    // row 1.
    if (name != common && name == defaultName) defaultRow = rows;
    ++rows;
  }
}

TStringList ListLaunchEntries(const TIniFile& ini, const std::string& configuration) {
  TStringList keys;
  ini.ReadSection(configuration, keys);
  // The setting shares its section with the entries and would otherwise be taken for one.
  std::erase(keys, std::string(kSwapMouseKey));
  return keys;
}

bool ReadSwapMouse(const TIniFile& ini, const std::string& configuration) {
  return ini.ReadBool(configuration, kSwapMouseKey, false);
}

std::string SelectedWhenTheCountEnds(const TIniFile& ini, LastChoice& last, std::size_t& rowCount) {
  const std::string common = ini.ReadString(kOptionsSection, kCommonKey, kNone);
  const std::string defaultName = ini.ReadString(kOptionsSection, kDefaultKey, kNone);
  std::vector<std::string> rows;
  std::int16_t defaultRow = 0;
  LoadCatalogue(ini, common, defaultName, [&](const std::string& row) { rows.push_back(row); }, defaultRow);
  rowCount = rows.size();
  if (!ini.ReadBool(kOptionsSection, kRememberLastKey, false)) return defaultName;
  std::optional<std::string> kept = last.Read();
  if (kept && std::find(rows.begin(), rows.end(), *kept) != rows.end()) return *kept;
  return defaultName;
}

}  // namespace vorl
