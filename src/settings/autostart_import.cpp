/*
 * Lists the programs the desktop session starts by itself, read from their desktop entries, and
 * turns one of them off for the current user. Turning off writes an entry with Hidden=true into
 * the autostart folder of the first configuration folder; the path stored with each listed program
 * tells which entry to copy.
 */
#include "settings/autostart_import.h"

#include <algorithm>
#include <filesystem>

#include "ini/profile_document.h"
#include "platform/ini/profile_file.h"
#include "platform/xdg/autostart_programs.h"
#include "platform/xdg/base_dirs.h"
#include "profile_edit/edited_profile.h"

namespace vorl {
namespace {

namespace fs = std::filesystem;
constexpr const char* kGroup = "Desktop Entry";
constexpr std::size_t kMaxEntryBytes = 1 << 20;

// Exec= as a command line: the field codes (%f, %U, …) left out, %% a %.
std::string WithoutFieldCodes(std::string_view exec) {
  std::string out;
  for (std::size_t i = 0; i < exec.size(); ++i) {
    // A '%' at the very end has no code after it and is kept.
    if (exec[i] != '%' || i + 1 >= exec.size()) {
      // The index steps over the code letter, so "app %U --x" becomes "app  --x", and the loop
      // below brings the two blanks down to one.
      out += exec[i];
    } else if (exec[++i] == '%') {
      out += '%';
    }
  }
  // The blanks a left-out code leaves.
  std::string tidy;
  for (char c : out) {
    if (c == ' ' && (tidy.empty() || tidy.back() == ' ')) continue;
    tidy += c;
  }
  while (!tidy.empty() && tidy.back() == ' ') tidy.pop_back();
  return tidy;
}

}  // namespace

std::vector<AutostartProgram> SessionAutostart(const EnvLookup& env) {
  std::vector<AutostartProgram> programs;
  for (const auto& [program, path] : AutostartPrograms(env)) {
    auto bytes = ReadWholeFile(path, kMaxEntryBytes);
    if (!bytes) continue;
    ProfileDocument entry(std::move(*bytes));
    auto exec = entry.Find(kGroup, "Exec");
    if (!exec) continue;
    auto name = entry.Find(kGroup, "Name");
    // An entry without a name is listed by its file name without the extension.
    programs.push_back({name ? std::string(*name) : fs::path(path).stem().string(), WithoutFieldCodes(*exec), path});
  }
  std::sort(programs.begin(), programs.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return programs;
}

std::string TurnOffForThisUser(const EnvLookup& env, const AutostartProgram& program) {
  const std::vector<std::string> folders = ConfigFolders(env);
  if (folders.empty()) return "there is no home folder";
  // In the desktop autostart standard, an entry in the user's folder takes the place of one with
  // the same file name in a system folder, so the file name must stay the same.
  const std::string own = folders.front() + "/autostart/" + fs::path(program.path).filename().string();
  std::optional<std::string> before = ReadWholeFile(own, kMaxEntryBytes);
  // An entry the user already has is the one edited, which keeps the user's own changes in it.
  std::optional<std::string> source = before ? before : ReadWholeFile(program.path, kMaxEntryBytes);
  if (!source) return program.path + ": cannot be read";
  EditedProfile copy(*source);
  copy.Set(kGroup, "Hidden", "true");
  return WriteProfile(own, before, copy.Text());
}

}  // namespace vorl
