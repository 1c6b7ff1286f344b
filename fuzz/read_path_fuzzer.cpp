// A whole profile through everything that reads it: the profile service's
// limits, the catalogue, the launch-entry listing, entry parsing, the open
// plan (nothing is started) and vorlcheck's report.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "check/profile_report.h"
#include "framework/ini_file.h"
#include "launcher/launch_entry.h"
#include "platform/shell/open_plan.h"
#include "platform/ini/real_profile_service.h"
#include "profile/catalogue.h"
#include "profile/profile_names.h"

namespace {

std::string ProfilePath() {
  // The file is made once per process and its path is used again for every input, since a static's
  // initialiser runs on the first call only. mkstemp writes the chosen name into pattern, which
  // therefore has to be a writable array.
  static const std::string path = [] {
    char pattern[] = "/tmp/vorl-fuzz-XXXXXX";
    int fd = mkstemp(pattern);
    if (fd >= 0) close(fd);
    return std::string(pattern);
  }();
  return path;
}

// The size of the keys as a block of NUL-ended names with one more NUL at its end: "a" and "bc"
// give 1 + 2 + 3 = 6.
std::size_t ListBytes(const vorl::TStringList& keys) {
  std::size_t bytes = 1;
  for (const std::string& k : keys) bytes += k.size() + 1;
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = ProfilePath();
  // The stream is a temporary: it is closed, and its bytes flushed, at the end of this statement,
  // before the service reads the file.
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                 static_cast<std::streamsize>(size));
  vorl::RealProfileService service;
  vorl::TIniFile ini(service, path);

  vorl::TStringList configurations;
  ini.ReadSection(vorl::kConfigurationsSection, configurations);
  if (ListBytes(configurations) > 8192) __builtin_trap();

  std::string common = ini.ReadString(vorl::kOptionsSection, vorl::kCommonKey, vorl::kNone);
  std::string defaultName = ini.ReadString(vorl::kOptionsSection, vorl::kDefaultKey, vorl::kNone);
  std::vector<std::string> rows;
  std::int16_t defaultRow = 0;
  vorl::LoadCatalogue(ini, common, defaultName, [&](const std::string& row) { rows.push_back(row); }, defaultRow);
  // Row 0 is allowed even when the list is empty, so the index is held against the size only when
  // it is above 0.
  if (defaultRow < 0 || (defaultRow > 0 && static_cast<std::size_t>(defaultRow) >= rows.size())) __builtin_trap();

  vorl::ProfileReport report = vorl::CheckProfile(path);
  // A countdown out of range ends the report before its rows, so the comparisons with the report
  // are left out then.
  const bool rangeError = report.text.find("Range check error") != std::string::npos;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string& row = rows[i];
    if (row.size() > 255) __builtin_trap();
    if (!rangeError && report.text.find("  " + std::to_string(i + 1) + ". " + row) == std::string::npos) {
      __builtin_trap();  // the report leaves out a row the chooser shows
    }
    vorl::TStringList keys = vorl::ListLaunchEntries(ini, row);
    if (ListBytes(keys) > 8192) __builtin_trap();
    for (const std::string& key : keys) {
      std::string value = ini.ReadString(row, key, vorl::kNone);
      if (value.size() > 255) __builtin_trap();
      if (!rangeError && report.text.find("  " + key + ": ") == std::string::npos) __builtin_trap();
      // The plan is dropped; the call is made to see that it takes whatever the parser accepts.
      if (auto entry = vorl::ParseLaunchEntry(value)) vorl::PlanOpen(entry->program, entry->parameters);
    }
  }
  return 0;
}
