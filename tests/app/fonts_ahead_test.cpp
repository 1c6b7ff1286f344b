// fontconfig starts beside Qt only where nothing changes the environment
// meanwhile: which sessions allow it, and the real chooser's whole run on
// X11 watched for every change it makes to its own environment, and built
// once however slowly fontconfig starts.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

#include "app/fonts_ahead.h"
#include "support/chooser_desktop.h"
#include "support/eventually.h"
#include "support/process.h"
#include "support/scoped_env.h"

namespace vorl {
namespace {

struct SessionCase {
  const char* name;
  std::map<std::string, std::string> env;
  bool ahead;
};
void PrintTo(const SessionCase& c, std::ostream* os) { *os << c.name; }

class Sessions : public testing::TestWithParam<SessionCase> {};

TEST_P(Sessions, FontsStartAheadOnlyWhereQtLeavesTheEnvironmentAlone) {
  const SessionCase& c = GetParam();
  auto env = [&](const char* name) -> const char* {
    auto it = c.env.find(name);
    return it == c.env.end() ? nullptr : it->second.c_str();
  };
  EXPECT_EQ(FontsMayStartAhead(env), c.ahead);
}

INSTANTIATE_TEST_SUITE_P(Cases, Sessions, testing::Values(
    SessionCase{"X11", {{"DISPLAY", ":0"}}, true},
    SessionCase{"WaylandThroughXwayland", {{"DISPLAY", ":1"}, {"WAYLAND_DISPLAY", "w"}, {"QT_QPA_PLATFORM", "xcb;wayland"}},
                true},
    SessionCase{"XcbAsked", {{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "xcb"}}, true},
    SessionCase{"LauncherStartupId", {{"DISPLAY", ":0"}, {"DESKTOP_STARTUP_ID", "launcher_TIME1"}}, false},
    SessionCase{"WaylandActivationToken",
                {{"DISPLAY", ":1"}, {"QT_QPA_PLATFORM", "xcb;wayland"}, {"XDG_ACTIVATION_TOKEN", "t"}}, false},
    SessionCase{"NativeWayland", {{"WAYLAND_DISPLAY", "w"}}, false},
    SessionCase{"WaylandAsked", {{"DISPLAY", ":1"}, {"QT_QPA_PLATFORM", "wayland"}}, false},
    SessionCase{"Offscreen", {{"QT_QPA_PLATFORM", "offscreen"}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct RunCase {
  const char* name;
  const char* platformTheme;  // QT_QPA_PLATFORMTHEME; null for none
  const char* startupId;      // DESKTOP_STARTUP_ID; null for none
  std::string changes;        // every change the run made, a line each
};
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class WholeRun : public test::ChooserDesktopTest, public testing::WithParamInterface<RunCase> {};

// Where the fonts start ahead, no change at all: their thread reads the
// environment while Qt and GTK start. A launcher's startup id is the one
// change they make, and then the fonts wait for Qt.
TEST_P(WholeRun, TheChooserChangesItsEnvironmentOnlyToTakeAStartupId) {
  const RunCase& c = GetParam();
  test::PrivateSessionBus bus(dir_);
  ASSERT_TRUE(bus.ok());
  dir_.Write("config/VORL.INI", "[Options]\nCountdown=600\nDefault=A\n[Configurations]\n1=A\n");
  const auto changes = dir_.path() / "changes.txt";
  test::X11Look look(server_.display());
  auto set = [](const char* value) { return value ? std::optional<std::string>(value) : std::nullopt; };
  pid_t program = 0;
  {
    test::ScopedEnv preload("LD_PRELOAD", std::string(VORL_TEST_HELPERS_DIR) + "/vorl_env_writes.so");
    test::ScopedEnv log("VORL_ENV_WRITES", changes.string());
    test::ScopedEnv theme("QT_QPA_PLATFORMTHEME", set(c.platformTheme));
    test::ScopedEnv startupId("DESKTOP_STARTUP_ID", set(c.startupId));
    program = test::StartChooser();
  }
  ASSERT_TRUE(test::Eventually([&] { return look.Titled("Vorl Boot").size() == 1; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(1200));  // drawn, and a tick counted
  kill(program, SIGTERM);
  test::WaitForEnd(program, std::chrono::seconds(10));
  std::stringstream made;
  made << std::ifstream(changes).rdbuf();
  EXPECT_EQ(made.str(), c.changes);
}

INSTANTIATE_TEST_SUITE_P(Desktop, WholeRun, testing::Values(
    RunCase{"NoTheme", nullptr, nullptr, ""},
    RunCase{"GtkTheme", "gtk3", nullptr, ""},
    RunCase{"LauncherStartupId", nullptr, "vorl-test_TIME0", "unsetenv DESKTOP_STARTUP_ID\n"}),
    [](const auto& info) { return std::string(info.param.name); });

class SlowFonts : public test::ChooserDesktopTest {};

// With no cache, fontconfig reads every font while Qt starts and the window
// asks for its first font: still one configuration is loaded, on either
// thread (fontconfig tells each load it makes under FC_DEBUG).
TEST_F(SlowFonts, OneConfigurationIsBuiltHoweverLongItTakes) {
  dir_.Write("config/VORL.INI", "[Options]\nCountdown=600\nDefault=A\n[Configurations]\n1=A\n");
  const auto conf = dir_.Write("fonts.conf",
      "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>"
      "<dir>/usr/share/fonts</dir><cachedir>" + (dir_.path() / "no-cache-yet").string() + "</cachedir></fontconfig>\n");
  const auto told = dir_.path() / "fontconfig.txt";
  test::X11Look look(server_.display());
  pid_t program = 0;
  {
    test::ScopedEnv file("FONTCONFIG_FILE", conf.string());
    test::ScopedEnv debug("FC_DEBUG", "1024");  // each configuration file loaded
    const int out = open(told.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(out, 0);
    program = test::StartProgramWithStreams({VORL_BOOT_BINARY}, out, -1);
    close(out);
  }
  ASSERT_TRUE(test::Eventually([&] { return look.Titled("Vorl Boot").size() == 1; }));
  kill(program, SIGTERM);
  test::WaitForEnd(program, std::chrono::seconds(10));
  std::istringstream lines(test::ReadFile(told));
  int loads = 0;
  for (std::string line; std::getline(lines, line);) loads += line == "\tLoading config file from " + conf.string();
  EXPECT_EQ(loads, 1);
}

}  // namespace
}  // namespace vorl
