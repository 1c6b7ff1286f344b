/*
 * Typed reads of one profile file, where a boolean is read as an integer and an integer as a
 * string that the profile service supplies.
 */
#include "framework/ini_file.h"

#include "framework/str_to_int.h"

namespace vorl {

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view fallback) const {
  return service_.GetString(fileName_, section, key, fallback);
}

std::int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key,
                                   std::int32_t fallback) const {
  return StrToIntDef(ReadString(section, key, ""), fallback);
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key,
                        bool fallback) const {
  // Every nonzero number counts as true, so 2 and -1 do as well as 1.
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

// Key names are appended; what `into` already holds stays.
void TIniFile::ReadSection(std::string_view section, TStringList& into) const {
  for (std::string& name : service_.GetKeys(fileName_, section)) {
    into.push_back(std::move(name));
  }
}

}  // namespace vorl
