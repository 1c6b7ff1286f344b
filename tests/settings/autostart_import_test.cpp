// "Add from autostart" against real autostart folders: what the session
// would start, and turning one off for this user only.
#include <gtest/gtest.h>

#include "settings/autostart_import.h"
#include "support/temp_dir.h"

namespace vorl {
namespace {

TEST(AutostartImport, TheSessionsProgramsAndTurningOneOffForThisUser) {
  test::TempDir dir;
  const std::string home = dir.path() / "home", system = dir.path() / "system";
  auto env = [&](const char* name) -> const char* {
    if (std::string_view(name) == "XDG_CONFIG_HOME") return home.c_str();
    if (std::string_view(name) == "XDG_CONFIG_DIRS") return system.c_str();
    return nullptr;
  };
  const std::string clock = "[Desktop Entry]\nType=Application\nName=Clock\nExec=xclock -digital %U\n";
  dir.Write("system/autostart/clock.desktop", clock);
  dir.Write("system/autostart/gone.desktop", "[Desktop Entry]\nType=Application\nName=Gone\nExec=gone\nHidden=true\n");
  dir.Write("system/autostart/panel.desktop", "[Desktop Entry]\nType=Application\nName=Panel\nExec=panel\n");
  // The user's own copy of the panel stands for the system's.
  const std::string mine = "# mine\n[Desktop Entry]\nType=Application\nName=My panel\nExec=env A=1 panel --mine\n";
  dir.Write("home/autostart/panel.desktop", mine);

  std::vector<AutostartProgram> programs = SessionAutostart(env);
  ASSERT_EQ(programs.size(), 2u);
  EXPECT_EQ(programs[0].name, "Clock");
  EXPECT_EQ(programs[0].command, "xclock -digital");
  EXPECT_EQ(programs[1].name, "My panel");
  EXPECT_EQ(programs[1].command, "env A=1 panel --mine");

  EXPECT_EQ(TurnOffForThisUser(env, programs[0]), "");
  EXPECT_EQ(test::ReadFile(home + "/autostart/clock.desktop"), clock + "Hidden=true\n");
  EXPECT_EQ(test::ReadFile(system + "/autostart/clock.desktop"), clock);  // the system's stays
  EXPECT_EQ(TurnOffForThisUser(env, programs[1]), "");
  EXPECT_EQ(test::ReadFile(home + "/autostart/panel.desktop"), mine + "Hidden=true\n");
  EXPECT_TRUE(SessionAutostart(env).empty());  // the session starts neither now
}

}  // namespace
}  // namespace vorl
