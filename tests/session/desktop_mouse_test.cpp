// The mouse setting of a real start goes where the desktop keeps it: GNOME's
// key through the real dconf backend on a session bus of the test's own, on
// X11 and on Wayland, with the X server's pointer map left alone; on Plasma's
// Wayland session nothing of GNOME's is written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include "support/desktop_session.h"
#include "support/eventually.h"
#include "support/temp_dir.h"
#include "support/xvfb.h"

namespace vorl {
namespace {

struct DesktopCase {
  const char* name;
  const char* desktop;
  const char* sessionType;
  const char* gnomeLeftHanded;  // as gsettings reads it back after the start
  int firstButton;              // the X server's map: 1 untouched, 3 swapped
};
void PrintTo(const DesktopCase& c, std::ostream* os) { *os << c.name; }

class DesktopMouse : public testing::TestWithParam<DesktopCase> {};

TEST_P(DesktopMouse, TheSettingGoesWhereTheDesktopKeepsIt) {
  const DesktopCase& c = GetParam();
  test::Xvfb server;
  ASSERT_TRUE(server.ok());
  test::TempDir dir;
  dir.Write("config/VORL.INI", "[Options]\nCountdown=1\nDefault=Left\n[Configurations]\n1=Left\n"
                               "[Left]\nSwapMouse=1\n");
  auto out = dir.path() / "left-handed.txt";
  pid_t pid = fork();
  if (pid == 0) {
    setenv("DISPLAY", server.display().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir.path() / "config").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (dir.path() / "none").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
    setenv("XDG_CURRENT_DESKTOP", c.desktop, 1);
    setenv("XDG_SESSION_TYPE", c.sessionType, 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("QT_QPA_PLATFORM");
    unsetenv("GSETTINGS_BACKEND");
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    std::string script = std::string(VORL_BOOT_BINARY) +
                         " 2>/dev/null && gsettings get org.gnome.desktop.peripherals.mouse left-handed > " +
                         out.string();
    execlp("dbus-run-session", "dbus-run-session", "--", "sh", "-c", script.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  ASSERT_TRUE(test::Eventually([&] { return waitpid(pid, &status, WNOHANG) == pid; }, 60000));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::string value = test::ReadFile(out);
  while (!value.empty() && value.back() == '\n') value.pop_back();
  EXPECT_EQ(value, c.gnomeLeftHanded);
  EXPECT_EQ(test::FirstPointerButton(server.display()), c.firstButton);
}

INSTANTIATE_TEST_SUITE_P(Cases, DesktopMouse, testing::Values(
    DesktopCase{"GnomeOnX11", "GNOME", "x11", "true", 1},
    DesktopCase{"GnomeOnWayland", "GNOME", "wayland", "true", 1},
    DesktopCase{"PlasmaOnWayland", "KDE", "wayland", "false", 1},
    DesktopCase{"OtherX11", "XFCE", "x11", "false", 3}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorl
