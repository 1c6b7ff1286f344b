/*
 * Maps each program that autostart entries launch to the entry's path. AutostartPrograms walks the
 * folders from ConfigFolders in order, lets the first entry of a given file name decide, and
 * passes its parsed Exec line to ProgramOf.
 */
#include "platform/xdg/autostart_programs.h"

#include <glib.h>

#include <filesystem>
#include <set>

#include "platform/xdg/base_dirs.h"

namespace vorl {

std::string ProgramOf(const std::vector<std::string>& argv) {
  std::size_t i = 0;
  // The outer loop also passes nested wrappers: env -i LANG=C /usr/bin/foo gives "foo", and a bare
  // env gives an empty string.
  while (i < argv.size() && std::filesystem::path(argv[i]).filename() == "env") {
    ++i;
    while (i < argv.size() && (argv[i].find('=') != std::string::npos || argv[i].rfind("-", 0) == 0)) ++i;
  }
  return i < argv.size() ? std::filesystem::path(argv[i]).filename().string() : std::string();
}

std::map<std::string, std::string> AutostartPrograms(const EnvLookup& env) {
  std::set<std::string> names;
  std::map<std::string, std::string> programs;
  for (const std::string& folder : ConfigFolders(env)) {
    std::error_code error;
    // With an error_code, a folder that is missing yields no entries instead of an exception.
    for (const auto& file : std::filesystem::directory_iterator(folder + "/autostart", error)) {
      // The name is claimed before the entry is read, so a user's hidden foo.desktop also masks
      // the system's foo.desktop.
      if (file.path().extension() != ".desktop" || !names.insert(file.path().filename().string()).second) continue;
      g_autoptr(GKeyFile) keys = g_key_file_new();
      if (g_key_file_load_from_file(keys, file.path().c_str(), G_KEY_FILE_NONE, nullptr) &&
          !g_key_file_get_boolean(keys, G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_HIDDEN, nullptr)) {
        g_autofree char* exec =
            g_key_file_get_string(keys, G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_EXEC, nullptr);
        g_auto(GStrv) argv = nullptr;
        if (exec && g_shell_parse_argv(exec, nullptr, &argv, nullptr)) {
          std::string program = ProgramOf(std::vector<std::string>(argv, argv + g_strv_length(argv)));
          // emplace keeps the first entry when two start the same program, so an earlier folder
          // wins.
          if (!program.empty()) programs.emplace(program, file.path().string());
        }
      }
    }
  }
  return programs;
}

}  // namespace vorl
