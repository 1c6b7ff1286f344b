// The mouse setting of real starts goes where the desktop keeps it, through
// the desktop's real parts on a session bus of the test's own: GNOME's, MATE's
// and Cinnamon's keys through the real dconf backend, Xfce's through a real
// xfconfd (and applied by a real xfsettingsd), LXQt's session.conf, LXDE's
// desktop.conf, Plasma's kcminputrc read back by KDE's own kreadconfig5; with
// the X server's pointer map left alone wherever the desktop's way was taken.
// Each desktop is swapped, then restored by a configuration without SwapMouse.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "support/desktop_session.h"
#include "support/eventually.h"
#include "support/temp_dir.h"
#include "support/xvfb.h"

namespace vorl {
namespace {

struct Stage {
  const char* value;  // what the desktop's own tool reads back
  int firstButton;    // the X server's map: 1 untouched, 3 swapped
};

struct DesktopCase {
  const char* name;
  const char* desktop;
  const char* sessionType;
  const char* read;  // a shell command printing the desktop's value; $C is the config home
  Stage swapped, restored;
  bool xfsettingsd = false;  // a real xfsettingsd applies Xfce's setting to the device
  bool noServices = false;   // the bus starts no service (no xfconfd)
  bool kwinDevices = false;  // KWin's input devices on the bus: a mouse and a keyboard; $K is what was set
};
void PrintTo(const DesktopCase& c, std::ostream* os) { *os << c.name; }

class DesktopMouse : public testing::TestWithParam<DesktopCase> {};

const char* kXtestMap = "xinput get-button-map 'Virtual core XTEST pointer'";

TEST_P(DesktopMouse, TheSettingGoesWhereTheDesktopKeepsItAndIsRestored) {
  const DesktopCase& c = GetParam();
  if (std::string_view(VORL_FAKETIME_LIBRARY).empty()) GTEST_SKIP() << "no faster clock in this build";
  test::Xvfb server;
  ASSERT_TRUE(server.ok());
  test::TempDir dir;
  // With a program of its own and the Common one's, whose record lines go on either side of the mouse's.
  dir.Write("swap.ini",
            "[Options]\nCountdown=0\nDefault=Left\nCommon=Both\n[Configurations]\n1=Left\n[Left]\nSwapMouse=1\n"
            "l=L,\"/bin/true\"\n[Both]\nb=B,\"/bin/true\"\n");
  dir.Write("restore.ini", "[Options]\nCountdown=0\nDefault=Plain\n[Configurations]\n1=Plain\n[Plain]\n");
  const std::string config = (dir.path() / "config").string();
  dir.Write("config/lxqt/session.conf", "[General]\nwindow_manager=openbox\n");
  // As Debian's openbox-lxde-session installs it; the user has no copy yet.
  dir.Write("system/lxsession/LXDE/desktop.conf",
            "[Session]\nwindow_manager=openbox-lxde\n\n[GTK]\nsNet/ThemeName=Clearlooks\n\n"
            "[Mouse]\nAccFactor=20\nAccThreshold=10\nLeftHanded=0\n\n[Keyboard]\nDelay=500\nInterval=30\n");
  dir.Write("config/kcminputrc", "[Keyboard]\nRepeatDelay=600\n\n[Mouse]\ncursorTheme=breeze_cursors\n");
  dir.Write("bus.conf",
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
            " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen><auth>EXTERNAL</auth>"
            "<policy context=\"default\"><allow send_destination=\"*\"/><allow own=\"*\"/></policy></busconfig>\n");
  auto stage = [&](const char* profile, const char* out) {
    std::string s = "cp " + (dir.path() / profile).string() + " \"$C/VORL.INI\" && " + VORL_BOOT_BINARY + " 2>" +
                    (dir.path() / (std::string(out) + ".record")).string() + " && { " + c.read + "; xmodmap -pp | awk '$1 == 1 {print $2}'; } > " +
                    (dir.path() / out).string();
    if (c.xfsettingsd) {
      // xfsettingsd applies the change on its own time: wait for the device's map.
      s += " && for i in $(seq 100); do " + std::string(kXtestMap) + " | grep -q '^" +
           (std::string(profile) == "swap.ini" ? "3 2 1" : "1 2 3") + "' && break; sleep 0.05; done && " +
           kXtestMap + " | cut -d' ' -f1-3 >> " + (dir.path() / out).string();
    }
    return s;
  };
  std::string script = "C=" + config + "; K=" + (dir.path() / "kwin.txt").string() + "; ";
  if (c.kwinDevices) {
    script += std::string("/usr/bin/python3 ") + VORL_TEST_SUPPORT_DIR + "/kwin_input_devices.py >\"$K\" & kwin=$!; "
              "for i in $(seq 200); do grep -q ready \"$K\" && break; sleep 0.05; done; ";
  }
  if (c.xfsettingsd) {
    script += "xfsettingsd --no-daemon --disable-wm-check >/dev/null 2>&1 & settings=$!; "
              "for i in $(seq 200); do dbus-send --session --print-reply --dest=org.freedesktop.DBus / "
              "org.freedesktop.DBus.NameHasOwner string:org.xfce.SettingsDaemon 2>/dev/null | grep -q true && break; "
              "sleep 0.05; done; ";
  }
  // Nothing to start, no setting to apply: no profile, one over the size cap, an empty one and one of junk
  // without a section. Each shows the window for the whole default count, which the chooser's clock runs
  // through twenty times as fast.
  const std::string read = std::string(" && { ") + c.read + "; xmodmap -pp | awk '$1 == 1 {print $2}'; } > ";
  const std::string counted = std::string("env LD_PRELOAD=") + VORL_FAKETIME_LIBRARY + " FAKETIME='+0 x20' " +
                              VORL_BOOT_BINARY + " 2>/dev/null";
  const std::string nothing = "rm \"$C/VORL.INI\" && " + counted + read + (dir.path() / "none.txt").string() +
                              " && truncate -s 65M \"$C/VORL.INI\" && " + counted + read +
                              (dir.path() / "big.txt").string() + " && : > \"$C/VORL.INI\" && " + counted + read +
                              (dir.path() / "empty.txt").string() +
                              " && printf 'SwapMouse=0\\r\\n[NONE\\n\\377' > \"$C/VORL.INI\" && " + counted + read +
                              (dir.path() / "junk.txt").string();
  script += stage("swap.ini", "swapped.txt") + " && " + nothing + " && " + stage("restore.ini", "restored.txt");
  if (c.xfsettingsd) script += "; status=$?; kill $settings; exit $status";
  if (c.kwinDevices) script += "; status=$?; kill $kwin; exit $status";
  pid_t pid = fork();
  if (pid == 0) {
    setenv("DISPLAY", server.display().c_str(), 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (dir.path() / "system").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
    setenv("XDG_CURRENT_DESKTOP", c.desktop, 1);
    setenv("XDG_SESSION_TYPE", c.sessionType, 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SWAYSOCK");
    unsetenv("QT_QPA_PLATFORM");
    unsetenv("GSETTINGS_BACKEND");
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 2);
    // A bus of the session's kind that starts no service: no xfconfd.
    const std::string busConfig = "--config-file=" + (dir.path() / "bus.conf").string();
    if (c.noServices) {
      execlp("dbus-run-session", "dbus-run-session", busConfig.c_str(), "--", "sh", "-c", script.c_str(),
             static_cast<char*>(nullptr));
    }
    execlp("dbus-run-session", "dbus-run-session", "--", "sh", "-c", script.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  ASSERT_TRUE(test::Eventually([&] { return waitpid(pid, &status, WNOHANG) == pid; }, 60000));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << script;
  for (const auto& [file, expected] : {std::pair{"swapped.txt", c.swapped}, std::pair{"restored.txt", c.restored}}) {
    std::string want = std::string(expected.value) + "\n" + std::to_string(expected.firstButton) + "\n";
    if (c.xfsettingsd) want += std::string(file) == "swapped.txt" ? "3 2 1\n" : "1 2 3\n";
    EXPECT_EQ(test::ReadFile(dir.path() / file), want) << file;
  }
  // The record in the order of the count's sequence: the configuration's programs, the mouse, then Common's.
  std::vector<std::string> events;
  std::istringstream record(test::ReadFile(dir.path() / "swapped.txt.record"));
  for (std::string line; std::getline(record, line);) {
    for (const char* event : {"start ", "started ", "mouse ", "common "}) {
      if (line.rfind(std::string("vorlboot: ") + event, 0) == 0) events.push_back(event);
    }
  }
  EXPECT_EQ(events, (std::vector<std::string>{"start ", "started ", "mouse ", "common ", "started "}))
      << test::ReadFile(dir.path() / "swapped.txt.record");
  // A start with nothing to start left the swapped setting as it was.
  const std::string stillSwapped = std::string(c.swapped.value) + "\n" + std::to_string(c.swapped.firstButton) + "\n";
  for (const char* file : {"none.txt", "big.txt", "empty.txt", "junk.txt"}) EXPECT_EQ(test::ReadFile(dir.path() / file), stillSwapped) << file;
}

constexpr const char* kGnome = "gsettings get org.gnome.desktop.peripherals.mouse left-handed";
constexpr const char* kXfconf = "xfconf-query -c pointers -p /Virtual_core_XTEST_pointer/RightHanded";
// Plasma's own reader, and a key of the file's that must stay as it was.
constexpr const char* kPlasmaX11 =
    "kreadconfig5 --file kcminputrc --group Mouse --key XLbInptLeftHanded; "
    "kreadconfig5 --file kcminputrc --group Mouse --key cursorTheme; "
    "kreadconfig5 --file kcminputrc --group Keyboard --key RepeatDelay";
constexpr const char* kPlasmaWayland =
    "kreadconfig5 --file kcminputrc --group Libinput --group 1133 --group 49291 --group 'Logitech [G502] \\ Mouse' "
    "--key LeftHanded; kreadconfig5 --file kcminputrc --group Libinput --group 1 --group 1 "
    "--group 'AT Translated Set 2 keyboard' --key LeftHanded --default none; "
    "kreadconfig5 --file kcminputrc --group Keyboard --key RepeatDelay; tail -n1 \"$K\"";
// lxsession's file as lxsession reads it: the user's copy, made from the system's.
constexpr const char* kLxde = "grep -E '^(window_manager|LeftHanded|Delay)=' \"$C/lxsession/LXDE/desktop.conf\"";
INSTANTIATE_TEST_SUITE_P(Cases, DesktopMouse, testing::Values(
    DesktopCase{"GnomeOnX11", "GNOME", "x11", kGnome, {"true", 1}, {"false", 1}},
    DesktopCase{"GnomeOnWayland", "GNOME", "wayland", kGnome, {"true", 1}, {"false", 1}},
    DesktopCase{"Mate", "MATE", "x11", "gsettings get org.mate.peripherals-mouse left-handed", {"true", 1},
                {"false", 1}},
    DesktopCase{"Cinnamon", "X-Cinnamon", "x11", "gsettings get org.cinnamon.desktop.peripherals.mouse left-handed",
                {"true", 1}, {"false", 1}},
    DesktopCase{"Xfce", "XFCE", "x11", kXfconf, {"false", 1}, {"true", 1}},
    DesktopCase{"XfceAppliedByXfsettingsd", "XFCE", "x11", kXfconf, {"false", 1}, {"true", 1}, true},
    DesktopCase{"XfceWithoutXfconfd", "XFCE", "x11", "echo none", {"none", 3}, {"none", 1}, false, true},
    DesktopCase{"Lxqt", "LXQt", "x11", "grep '^left_handed=' \"$C/lxqt/session.conf\"", {"left_handed=true", 3},
                {"left_handed=false", 1}},
    DesktopCase{"Lxde", "LXDE", "x11", kLxde, {"window_manager=openbox-lxde\nLeftHanded=1\nDelay=500", 3},
                {"window_manager=openbox-lxde\nLeftHanded=0\nDelay=500", 1}},
    DesktopCase{"PlasmaOnWayland", "KDE", "wayland", kGnome, {"false", 1}, {"false", 1}},
    DesktopCase{"PlasmaOnX11", "KDE", "x11", kPlasmaX11, {"true\nbreeze_cursors\n600", 3},
                {"false\nbreeze_cursors\n600", 1}},
    DesktopCase{"PlasmaOnWaylandWithKWinsDevices", "KDE", "wayland", kPlasmaWayland,
                {"true\nnone\n600\nset Logitech [G502] \\ Mouse leftHanded true", 1},
                {"false\nnone\n600\nset Logitech [G502] \\ Mouse leftHanded false", 1}, false, false, true},
    DesktopCase{"OtherX11", "Openbox", "x11", kGnome, {"false", 3}, {"false", 1}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorl
