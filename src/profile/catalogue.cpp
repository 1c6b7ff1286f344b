/*
 * Turns the profile's configuration list into the rows offered at start, and picks the row to
 * highlight. ReadListAtStart fills the rows through LoadCatalogue, begins from the profile's
 * default, and lets a remembered choice override it when that is switched on and still listed.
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
  // The row number counts appended rows, not keys: with Common, Work, Play and Play as default,
  // Play is row 1.
  for (const std::string& key : keys) {
    std::string name = ini.ReadString(kConfigurationsSection, key, "");
    if (common != kNone && name == common) continue;  // Common is never offered
    appendRow(name);
    // A row spelled like kNone is no default when neither is set. Of duplicates the last wins;
    // without a match `defaultRow` stays untouched.
    if (name != common && name == defaultName) defaultRow = rows;
    ++rows;
  }
}

TStringList ListLaunchEntries(const TIniFile& ini, const std::string& configuration) {
  TStringList keys;
  ini.ReadSection(configuration, keys);
  // The swap setting shares the section with the programs, so it must not be launched as one.
  std::erase(keys, std::string(kSwapMouseKey));
  return keys;
}

bool ReadSwapMouse(const TIniFile& ini, const std::string& configuration) {
  return ini.ReadBool(configuration, kSwapMouseKey, false);
}

ListAtStart ReadListAtStart(const TIniFile& ini, LastChoice& last) {
  ListAtStart list;
  list.common = ini.ReadString(kOptionsSection, kCommonKey, kNone);
  list.defaultName = ini.ReadString(kOptionsSection, kDefaultKey, kNone);
  std::int16_t defaultRow = -1;
  LoadCatalogue(ini, list.common, list.defaultName, [&](const std::string& row) { list.rows.push_back(row); },
                defaultRow);
  if (defaultRow >= 0) list.defaultRow = list.highlighted = defaultRow;
  list.selected = list.defaultName;
  if (!ini.ReadBool(kOptionsSection, kRememberLastKey, false)) return list;
  list.kept = last.Read();
  if (!list.kept) return list;
  auto row = std::find(list.rows.begin(), list.rows.end(), *list.kept);
  // A kept name no longer listed leaves the default highlighted, with `keptTaken` not set here.
  if (row == list.rows.end()) return list;
  list.highlighted = static_cast<std::int16_t>(row - list.rows.begin());
  list.selected = *row;
  list.keptTaken = true;
  return list;
}

std::vector<std::string> ChoosableAtStart(const ListAtStart& list) {
  std::vector<std::string> choosable;
  for (const std::string& name : list.rows) {
    if (std::find(choosable.begin(), choosable.end(), name) == choosable.end()) choosable.push_back(name);
  }
  // The default counts even when unlisted: rows A, B, A with default C give A, B, C.
  if (std::find(choosable.begin(), choosable.end(), list.defaultName) == choosable.end()) {
    choosable.push_back(list.defaultName);
  }
  return choosable;
}

}  // namespace vorl
