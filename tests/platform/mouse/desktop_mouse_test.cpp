// Where the mouse-button setting goes, by the desktop and the session type.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <utime.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "platform/mouse/desktop_mouse.h"
#include "platform/mouse/lxde_desktop_conf.h"
#include "platform/mouse/lxqt_session_conf.h"
#include "platform/mouse/plasma_input_settings.h"
#include "support/temp_dir.h"

namespace vorl {
namespace {

// One environment and the route expected from it. Variables not in env count as unset, and name
// becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct MouseRouteCase {
  const char* name;
  std::map<std::string, std::string> env;
  MouseRoute route;
};
// GoogleTest finds this by argument lookup and prints the case's name on a failure, instead of the
// bytes of the struct.
void PrintTo(const MouseRouteCase& c, std::ostream* os) { *os << c.name; }

class MouseRoutes : public testing::TestWithParam<MouseRouteCase> {};

TEST_P(MouseRoutes, ByDesktopAndSession) {
  const MouseRouteCase& c = GetParam();
  // Returns a pointer into the case's own map, which lives as long as the test parameter. A
  // missing name gives null, as getenv does.
  auto env = [&](const char* name) -> const char* {
    auto it = c.env.find(name);
    return it == c.env.end() ? nullptr : it->second.c_str();
  };
  EXPECT_EQ(ChooseMouseRoute(ReadSession(env)), c.route);
}

// The desktop's name alone does not settle the route: XFCE gives Xfconf on X11 but None on
// Wayland, and KDE gives PlasmaX11 or KWin. SWAYSOCK counts when no desktop is named, but GNOME
// named beside it still wins. A desktop without a route of its own falls to X11PointerMap on X11
// and to None on Wayland.
INSTANTIATE_TEST_SUITE_P(Cases, MouseRoutes, testing::Values(
    MouseRouteCase{"GnomeOnX11", {{"XDG_CURRENT_DESKTOP", "GNOME"}, {"XDG_SESSION_TYPE", "x11"}}, MouseRoute::GnomeSetting},
    MouseRouteCase{"GnomeOnWayland", {{"XDG_CURRENT_DESKTOP", "GNOME"}, {"XDG_SESSION_TYPE", "wayland"}}, MouseRoute::GnomeSetting},
    MouseRouteCase{"UbuntusList", {{"XDG_CURRENT_DESKTOP", "ubuntu:GNOME"}, {"WAYLAND_DISPLAY", "wayland-0"}}, MouseRoute::GnomeSetting},
    MouseRouteCase{"Budgie", {{"XDG_CURRENT_DESKTOP", "Budgie:GNOME"}}, MouseRoute::GnomeSetting},
    MouseRouteCase{"Pantheon", {{"XDG_CURRENT_DESKTOP", "Pantheon"}}, MouseRoute::GnomeSetting},
    MouseRouteCase{"UnityLowerCase", {{"XDG_CURRENT_DESKTOP", "unity"}}, MouseRoute::GnomeSetting},
    MouseRouteCase{"PlasmaOnWayland", {{"XDG_CURRENT_DESKTOP", "KDE"}, {"XDG_SESSION_TYPE", "wayland"}}, MouseRoute::KWin},
    MouseRouteCase{"PlasmaOnX11", {{"XDG_CURRENT_DESKTOP", "KDE"}, {"XDG_SESSION_TYPE", "x11"}}, MouseRoute::PlasmaX11},
    MouseRouteCase{"Sway", {{"XDG_CURRENT_DESKTOP", "sway"}, {"WAYLAND_DISPLAY", "wayland-1"}}, MouseRoute::Sway},
    MouseRouteCase{"XfceOnX11", {{"XDG_CURRENT_DESKTOP", "XFCE"}, {"XDG_SESSION_TYPE", "x11"}}, MouseRoute::Xfconf},
    MouseRouteCase{"XfceOnWayland", {{"XDG_CURRENT_DESKTOP", "XFCE"}, {"XDG_SESSION_TYPE", "wayland"}}, MouseRoute::None},
    MouseRouteCase{"Mate", {{"XDG_CURRENT_DESKTOP", "MATE"}, {"XDG_SESSION_TYPE", "x11"}}, MouseRoute::MateSetting},
    MouseRouteCase{"Cinnamon", {{"XDG_CURRENT_DESKTOP", "X-Cinnamon"}, {"XDG_SESSION_TYPE", "x11"}}, MouseRoute::CinnamonSetting},
    MouseRouteCase{"Lxqt", {{"XDG_CURRENT_DESKTOP", "LXQt"}, {"XDG_SESSION_TYPE", "x11"}}, MouseRoute::LxqtSession},
    MouseRouteCase{"Lxde", {{"XDG_CURRENT_DESKTOP", "LXDE"}, {"DISPLAY", ":0"}}, MouseRoute::LxdeSession},
    MouseRouteCase{"LxdeOnWayland", {{"XDG_CURRENT_DESKTOP", "LXDE"}, {"XDG_SESSION_TYPE", "wayland"}}, MouseRoute::None},
    MouseRouteCase{"SwayAsDebianStartsIt", {{"SWAYSOCK", "/run/user/1000/sway-ipc.sock"}, {"WAYLAND_DISPLAY", "wayland-1"}}, MouseRoute::Sway},
    MouseRouteCase{"ADesktopNamedBeforeSwaysSocket", {{"XDG_CURRENT_DESKTOP", "GNOME"}, {"SWAYSOCK", "/s"}}, MouseRoute::GnomeSetting},
    MouseRouteCase{"NoDesktopOnX11", {{"DISPLAY", ":0"}}, MouseRoute::X11PointerMap},
    // The login's session type holds over a Wayland display offered beside it.
    MouseRouteCase{"X11SessionWithAWaylandDisplayToo",
                   {{"XDG_CURRENT_DESKTOP", "Openbox"}, {"XDG_SESSION_TYPE", "x11"}, {"WAYLAND_DISPLAY", "wayland-0"}},
                   MouseRoute::X11PointerMap},
    MouseRouteCase{"OtherWayland", {{"XDG_CURRENT_DESKTOP", "Hyprland"}, {"XDG_SESSION_TYPE", "wayland"}}, MouseRoute::None}),
    [](const auto& info) { return std::string(info.param.name); });

// xfsettingsd keys each device by its name with blanks made underscores and
// anything but letters, digits, '_' and '-' left out.
TEST(XfconfNames, AreTheDeviceNamesXfsettingsdUses) {
  EXPECT_EQ(XfconfDeviceName("Virtual core XTEST pointer"), "Virtual_core_XTEST_pointer");
  // The slash is dropped, not replaced, while the hyphen stays: "USB-PS/2" becomes "USB-PS2".
  EXPECT_EQ(XfconfDeviceName("Logitech USB-PS/2 Optical Mouse"), "Logitech_USB-PS2_Optical_Mouse");
  // Brackets and the dot vanish but the blank before them still counts, so " (v2.1)" ends up as
  // "_v21".
  EXPECT_EQ(XfconfDeviceName("SynPS/2 Synaptics TouchPad (v2.1)"), "SynPS2_Synaptics_TouchPad_v21");
}

// A whole file's text before and after the edit, so that a change to any other line or blank line
// shows too.
struct SessionConfCase {
  const char* name;
  const char* before;
  const char* after;  // with left_handed=true
};
void PrintTo(const SessionConfCase& c, std::ostream* os) { *os << c.name; }

class LxqtSessionConf : public testing::TestWithParam<SessionConfCase> {};

// Only the one key changes; every other line stays as it was.
TEST_P(LxqtSessionConf, SetsTheKeyAndKeepsTheRest) {
  const auto& c = GetParam();
  EXPECT_EQ(WithLeftHanded(c.before, true), c.after);
  // A second run over its own result must change nothing; a repeated key or one more blank line
  // would show here.
  EXPECT_EQ(WithLeftHanded(WithLeftHanded(c.before, true), true), c.after);
}

// A new section is set off by a blank line, and a new key goes after the section's last entry,
// before the blank line that ends it. In KeyMissingInTheSection the same key under [Keyboard] must
// be neither changed nor taken for the one in [Mouse]. NoLastLineEnd shows that blanks around the
// equals sign still match, and that the line is written back without them and with a line end.
INSTANTIATE_TEST_SUITE_P(Cases, LxqtSessionConf, testing::Values(
    SessionConfCase{"Empty", "", "[Mouse]\nleft_handed=true\n"},
    SessionConfCase{"NoMouseSection", "[General]\nwindow_manager=openbox\n",
                    "[General]\nwindow_manager=openbox\n\n[Mouse]\nleft_handed=true\n"},
    SessionConfCase{"KeyThere", "[Mouse]\nacc_factor=20\nleft_handed=false\n\n[Keyboard]\ndelay=300\n",
                    "[Mouse]\nacc_factor=20\nleft_handed=true\n\n[Keyboard]\ndelay=300\n"},
    SessionConfCase{"KeyMissingInTheSection", "[Mouse]\nacc_factor=20\n\n[Keyboard]\nleft_handed=false\n",
                    "[Mouse]\nacc_factor=20\nleft_handed=true\n\n[Keyboard]\nleft_handed=false\n"},
    SessionConfCase{"NoLastLineEnd", "[Mouse]\nleft_handed = false", "[Mouse]\nleft_handed=true\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The user's session.conf as the user keeps it: its mode, the owner of a
// linked target, and a file made read-only, which is left alone.
TEST(LxqtSessionConfFile, KeepsItsModeAndOwnerAndLeavesAReadOnlyOneAlone) {
  namespace fs = std::filesystem;
  test::TempDir dir;
  const std::string config = (dir.path() / "config").string();
  auto env = [&](const char* name) -> const char* { return std::string(name) == "XDG_CONFIG_HOME" ? config.c_str() : nullptr; };
  const fs::path target = dir.Write("dotfiles/session.conf", "[General]\nwindow_manager=openbox\n");
  fs::create_directories(config + "/lxqt");
  // The save is asked for by the link's name, while the text, mode and owner are checked on the
  // target.
  fs::create_symlink(target, config + "/lxqt/session.conf");
  ASSERT_EQ(chmod(target.c_str(), 0640), 0);
  // Only root may give a file to another user, so the owner is set and checked only then. 65534
  // merely has to differ from the uid that runs the test: a replacement file would belong to root
  // unless its owner were set.
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(chown(target.c_str(), 65534, 65534), 0);
  }

  EXPECT_EQ(SetLxqtLeftHanded(true, env), "");
  EXPECT_TRUE(fs::is_symlink(config + "/lxqt/session.conf"));
  EXPECT_EQ(test::ReadFile(target), "[General]\nwindow_manager=openbox\n\n[Mouse]\nleft_handed=true\n");
  struct stat st {};
  ASSERT_EQ(stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  if (root) {
    EXPECT_EQ(st.st_uid, 65534u);
  }

  ASSERT_EQ(chmod(target.c_str(), 0444), 0);
  // Asks for false while the file says true, so there is a real change to refuse. The refusal is
  // expected under root as well, where a plain write would succeed in spite of the mode.
  const std::string why = SetLxqtLeftHanded(false, env);
  EXPECT_NE(why.find("read-only, so left as it is"), std::string::npos) << why;
  EXPECT_EQ(test::ReadFile(target), "[General]\nwindow_manager=openbox\n\n[Mouse]\nleft_handed=true\n");
  // Nothing half-written is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(target.parent_path()), fs::directory_iterator()), 1);
}

// lxsession reads the user's desktop.conf instead of the system's, not
// over it: a new one is the system's copy with the key set (its window
// manager and the rest kept), and none is made where the system's already
// says so. The folder is the session's name, as lxsession names it.
TEST(LxdeDesktopConfFile, ANewOneIsTheSystemsCopyWithTheKeySet) {
  test::TempDir dir;
  const std::string config = (dir.path() / "config").string(), system = (dir.path() / "xdg").string();
  // The first folder in the list does not exist, so the search has to go on to the second. The map
  // is changed later in the test, and env sees each change because it holds the map by reference.
  std::map<std::string, std::string> vars{{"XDG_CONFIG_HOME", config}, {"XDG_CONFIG_DIRS", "/nowhere:" + system}};
  auto env = [&](const char* name) -> const char* {
    auto it = vars.find(name);
    return it == vars.end() ? nullptr : it->second.c_str();
  };
  const std::string debian = "[Session]\nwindow_manager=openbox-lxde\n\n[Mouse]\nAccFactor=20\nLeftHanded=0\n";
  dir.Write("xdg/lxsession/LXDE/desktop.conf", debian);
  const std::string user = config + "/lxsession/LXDE/desktop.conf";

  // The system's copy already has LeftHanded=0, so there is nothing to override and no user file
  // may appear.
  EXPECT_EQ(SetLxdeLeftHanded(false, env), "");
  EXPECT_FALSE(std::filesystem::exists(user));
  EXPECT_EQ(SetLxdeLeftHanded(true, env), "");
  EXPECT_EQ(test::ReadFile(user), "[Session]\nwindow_manager=openbox-lxde\n\n[Mouse]\nAccFactor=20\nLeftHanded=1\n");
  // From now on the user's own copy is edited, whatever the system's says.
  dir.Write("xdg/lxsession/LXDE/desktop.conf", "[Mouse]\nLeftHanded=1\n");
  // The system's file now says 1 and has lost its other keys. The window manager and AccFactor in
  // the result can therefore only come from the user's copy.
  EXPECT_EQ(SetLxdeLeftHanded(false, env), "");
  EXPECT_EQ(test::ReadFile(user), "[Session]\nwindow_manager=openbox-lxde\n\n[Mouse]\nAccFactor=20\nLeftHanded=0\n");

  // Neither the user nor the system has a file in this session's folder, so the new one holds
  // nothing but the [Mouse] group.
  vars["DESKTOP_SESSION"] = "Lubuntu";
  EXPECT_EQ(LxdeDesktopConf(env), "lxsession/Lubuntu/desktop.conf");
  EXPECT_EQ(SetLxdeLeftHanded(true, env), "");
  EXPECT_EQ(test::ReadFile(config + "/lxsession/Lubuntu/desktop.conf"), "[Mouse]\nLeftHanded=1\n");
  // A session name is used as a folder name, so those that would lead elsewhere fall back to LXDE:
  // "../../x" would climb out of the configuration folder, and ".." would drop the lxsession part.
  for (const char* odd : {"../../x", ".", "", ".."}) {
    vars["DESKTOP_SESSION"] = odd;
    EXPECT_EQ(LxdeDesktopConf(env), "lxsession/LXDE/desktop.conf") << odd;
  }
}

// Plasma's programs hold kcminputrc.lock while they write the file: one held
// by a running program is waited for and, still held, the file is left
// alone; one whose program has ended, or older than 30 s, holds nothing.
TEST(PlasmaInputSettingsFile, IsWrittenHoldingKdesLockAndAStaleLockHoldsNothing) {
  test::TempDir dir;
  const std::string config = (dir.path() / "config").string();
  auto env = [&](const char* name) -> const char* { return std::string(name) == "XDG_CONFIG_HOME" ? config.c_str() : nullptr; };
  const auto file = dir.Write("config/kcminputrc", "[Keyboard]\nRepeatDelay=600\n");
  const std::string lock = file.string() + ".lock";
  char host[256] = {};
  // A name cut short may come back without its terminator. The array is zeroed and its last byte
  // is not offered, so the string always ends.
  gethostname(host, sizeof host - 1);
  // The lock names its holder on three lines: process id, program and host. With this machine's
  // host name, the process id can be looked up here.
  auto lockBy = [&](pid_t pid) { dir.Write("config/kcminputrc.lock", std::to_string(pid) + "\nkwin_wayland\n" + host + "\n"); };

  // The test's own process is certain to be running, so this lock is a live one.
  lockBy(getpid());
  EXPECT_NE(SetPlasmaLeftHanded(true, {}, env).find("kcminputrc.lock is held"), std::string::npos);
  EXPECT_EQ(test::ReadFile(file), "[Keyboard]\nRepeatDelay=600\n");
  // A lock that is still held must stay for its holder to remove.
  EXPECT_TRUE(std::filesystem::exists(lock));

  // Gives the id of a process that has certainly ended. The child leaves by _exit so that it runs
  // none of the test program's exit handlers, and waitpid is needed because an ended child keeps
  // its id in use until it is waited for.
  pid_t ended = fork();
  if (ended == 0) _exit(0);
  ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
  lockBy(ended);
  EXPECT_EQ(SetPlasmaLeftHanded(true, {}, env), "");
  EXPECT_EQ(test::ReadFile(file), "[Keyboard]\nRepeatDelay=600\n\n[Mouse]\nXLbInptLeftHanded=true\n");
  // The stale lock is gone, and so is the one taken for the write.
  EXPECT_FALSE(std::filesystem::exists(lock));

  // The holder is a running process again, so only the age can make this lock stale: 60 s is past
  // the 30 s limit.
  lockBy(getpid());
  struct utimbuf old {time(nullptr) - 60, time(nullptr) - 60};
  ASSERT_EQ(utime(lock.c_str(), &old), 0);
  // With a device given, the setting goes into that device's own group, built from its two numbers
  // and its name: [Libinput][2][3][Mouse]. The general XLbInptLeftHanded stays true although false
  // was asked for.
  EXPECT_EQ(SetPlasmaLeftHanded(false, {{"Mouse", 2, 3}}, env), "");
  EXPECT_EQ(test::ReadFile(file), "[Keyboard]\nRepeatDelay=600\n\n[Mouse]\nXLbInptLeftHanded=true\n\n"
                                  "[Libinput][2][3][Mouse]\nLeftHanded=false\n");
}

}  // namespace
}  // namespace vorl
