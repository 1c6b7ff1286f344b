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
    if (name != common && name == defaultName) defaultRow = rows;
    ++rows;
  }
}

TStringList ListLaunchEntries(const TIniFile& ini, const std::string& configuration) {
  TStringList keys;
  ini.ReadSection(configuration, keys);
  std::erase(keys, std::string(kSwapMouseKey));
  return keys;
}

bool ReadSwapMouse(const TIniFile& ini, const std::string& configuration) {
  return ini.ReadBool(configuration, kSwapMouseKey, false);
}

}  // namespace vorl
