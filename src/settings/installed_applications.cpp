/*
 * Collects the applications by walking the data folders from the user's to the system's, and keeps
 * the first file found for an ID. That order is what lets a user's copy replace a system entry, so
 * DataFolders must put the home folder first.
 */
#include "settings/installed_applications.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "ini/profile_document.h"
#include "platform/ini/profile_file.h"
#include "platform/xdg/base_dirs.h"

namespace vorl {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> DataFolders(const EnvLookup& env) {
  std::vector<std::string> folders;
  const std::string home = BaseFolder(env, "XDG_DATA_HOME", ".local/share");
  if (!home.empty()) folders.push_back(home);
  const char* dirs = env("XDG_DATA_DIRS");
  std::string list = dirs && *dirs ? dirs : "/usr/local/share:/usr/share";
  // Empty and relative folders are left out: "/a::b:/c" gives "/a" and "/c". After the last piece
  // start is one past the size, which ends the loop.
  for (std::size_t start = 0; start <= list.size();) {
    std::size_t colon = std::min(list.find(':', start), list.size());
    std::string folder = list.substr(start, colon - start);
    if (!folder.empty() && folder.front() == '/') folders.push_back(folder);
    start = colon + 1;
  }
  return folders;
}

bool True(std::optional<std::string_view> value) { return value && *value == "true"; }

}  // namespace

std::vector<InstalledApplication> InstalledApplications(const EnvLookup& env) {
  std::vector<InstalledApplication> found;
  std::set<std::string> seen;
  for (const std::string& folder : DataFolders(env)) {
    const fs::path applications = fs::path(folder) / "applications";
    std::error_code error;
    // A folder without applications/ sets the error at once and is passed over; the next folder
    // starts with a fresh one.
    for (auto it = fs::recursive_directory_iterator(applications, error); !error && it != fs::end(it); it.increment(error)) {
      if (it->path().extension() != ".desktop") continue;
      // The ID: the path below applications/, '/' made '-'.
      std::string id = fs::relative(it->path(), applications, error).string();
      std::replace(id.begin(), id.end(), '/', '-');
      // The ID counts as seen before the file is read or judged, so a user's copy with Hidden=true
      // also keeps the system's entry out of the list.
      if (!seen.insert(id).second) continue;  // the user's copy stands for the system's
      auto bytes = ReadWholeFile(it->path(), 1 << 20);
      if (!bytes) continue;
      ProfileDocument entry(std::move(*bytes));
      const char* group = "Desktop Entry";
      auto name = entry.Find(group, "Name");
      if (!name || entry.Find(group, "Type") != std::optional<std::string_view>("Application") ||
          True(entry.Find(group, "NoDisplay")) || True(entry.Find(group, "Hidden"))) {
        continue;
      }
      // The name is copied into a string, as entry lives only for this pass.
      found.push_back({id, std::string(*name)});
    }
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return found;
}

}  // namespace vorl
