// The applications "Add an application" offers: the menus' desktop entries
// in a temporary XDG_DATA_HOME and XDG_DATA_DIRS.
#include <gtest/gtest.h>

#include "settings/installed_applications.h"
#include "support/temp_dir.h"

namespace vorl {
namespace {

TEST(InstalledApplications, EachIdOnceTheUsersFirstMenusOnlyByName) {
  test::TempDir dir;
  const std::string home = dir.path() / "home", system = dir.path() / "system";
  auto entry = [](const char* name, const char* extra = "") {
    return std::string("[Desktop Entry]\nType=Application\nName=") + name + "\nExec=true\n" + extra;
  };
  // Both folders hold an editor.desktop, and the one under XDG_DATA_HOME wins: the expected list
  // has "My Editor" once and no "Editor".
  dir.Write("home/applications/editor.desktop", entry("My Editor"));
  dir.Write("system/applications/editor.desktop", entry("Editor"));
  // The subfolder becomes part of the id, with a dash for the slash: kde/clock.desktop is expected
  // as kde-clock.desktop.
  dir.Write("system/applications/kde/clock.desktop", entry("Clock"));
  // This entry and the next three must stay out, each for its own reason: NoDisplay, Hidden, a
  // Type other than Application, and a file name that doesn't end in .desktop.
  dir.Write("system/applications/hidden.desktop", entry("Hidden", "NoDisplay=true\n"));
  dir.Write("system/applications/gone.desktop", entry("Gone", "Hidden=true\n"));
  dir.Write("system/applications/link.desktop", "[Desktop Entry]\nType=Link\nName=Link\nURL=https://example.org/\n");
  dir.Write("system/applications/notes.txt", entry("Not an entry"));
  auto env = [&](const char* name) -> const char* {
    if (std::string_view(name) == "XDG_DATA_HOME") return home.c_str();
    if (std::string_view(name) == "XDG_DATA_DIRS") return system.c_str();
    return nullptr;
  };
  std::vector<std::pair<std::string, std::string>> found;
  for (const auto& application : InstalledApplications(env)) found.emplace_back(application.name, application.id);
  // Order counts: by name Clock comes first, while by id editor.desktop would come before
  // kde-clock.desktop.
  EXPECT_EQ(found, (std::vector<std::pair<std::string, std::string>>{{"Clock", "kde-clock.desktop"},
                                                                      {"My Editor", "editor.desktop"}}));
}

}  // namespace
}  // namespace vorl
