// The real program on real Wayland compositors: through Xwayland where the
// session offers it, so that minimising suspends the count; natively where
// the user asks for Wayland, where there is no X display, or where the X
// display cannot be opened.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "support/compositor.h"
#include "support/desktop_session.h"
#include "support/eventually.h"
#include "support/process.h"
#include "support/temp_dir.h"
#include "support/window_manager.h"

namespace vorl {
namespace {

using test::Compositor;
using test::Eventually;

// Output of a desktop tool, trailing newline dropped.
std::string Output(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    pclose(p);
  }
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

class OnWayland : public testing::Test {
 protected:
  // A profile whose one program writes down the environment it was given.
  void WriteProfile(int countdown) {
    dir_.Write("config/VORL.INI", "[Options]\nCountdown=" + std::to_string(countdown) +
                                      "\nDefault=A\n[Configurations]\n1=A\n[A]\na=A,\"/bin/sh -c \"env > " +
                                      env_.string() + "\"\"\n");
  }
  // Starts the chooser with the session's variables; stderr to a file.
  pid_t Start(const Compositor& c, bool withDisplay, const char* platform, const std::string& display = "") {
    pid_t pid = fork();
    if (pid == 0) {
      setenv("XDG_RUNTIME_DIR", c.runtimeDir().c_str(), 1);
      setenv("WAYLAND_DISPLAY", c.waylandDisplay().c_str(), 1);
      setenv("XDG_SESSION_TYPE", "wayland", 1);
      if (withDisplay) {
        setenv("DISPLAY", display.empty() ? c.xDisplay().c_str() : display.c_str(), 1);
        setenv("XAUTHORITY", c.xAuthority().c_str(), 1);
      } else {
        unsetenv("DISPLAY");
      }
      if (platform) setenv("QT_QPA_PLATFORM", platform, 1); else unsetenv("QT_QPA_PLATFORM");
      setenv("WAYLAND_DEBUG", "1", 1);  // the protocol, to see a native window by its title
      // Under the sanitizers: Qt's Wayland plugin, unloaded at exit, leaves
      // allocations of its own that the leak checker can no longer name.
      setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
      setenv("XDG_CONFIG_HOME", (dir_.path() / "config").c_str(), 1);
      setenv("XDG_CONFIG_DIRS", (dir_.path() / "none").c_str(), 1);
      int fd = open(stderr_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(fd, 2);
      execl(VORL_BOOT_BINARY, VORL_BOOT_BINARY, static_cast<char*>(nullptr));
      _exit(127);
    }
    return pid;
  }
  int WaitForEnd(pid_t pid) { return test::WaitForEnd(pid, std::chrono::seconds(60)); }
  bool NativeWindow() {
    std::string log = test::ReadFile(stderr_);
    return log.find("xdg_toplevel") != std::string::npos && log.find("set_title(\"Vorl Boot\")") != std::string::npos;
  }
  std::string StartedEnv() { return test::ReadFile(env_); }

  test::TempDir dir_;
  std::filesystem::path env_ = dir_.path() / "started-env.txt";
  std::filesystem::path stderr_ = dir_.path() / "stderr.txt";
};

TEST_F(OnWayland, ThroughXwaylandMinimisingSuspendsTheCountAndRestoringResumesIt) {
  Compositor mutter(Compositor::Kind::MutterWithXwayland);
  ASSERT_TRUE(mutter.ok());
  WriteProfile(4);
  pid_t program = Start(mutter, true, nullptr);
  const std::string x = "DISPLAY=" + mutter.xDisplay() + " XAUTHORITY=" + mutter.xAuthority() + " ";
  std::string window;
  ASSERT_TRUE(Eventually([&] {
    window = Output(x + "xdotool search --onlyvisible --name '^Vorl Boot$' 2>/dev/null");
    return !window.empty();
  }));
  EXPECT_FALSE(NativeWindow());
  ASSERT_EQ(test::RunTool({"sh", "-c", x + "xdotool windowminimize " + window}), 0);
  ASSERT_TRUE(Eventually([&] { return Output(x + "xprop -id " + window + " WM_STATE").find("Iconic") != std::string::npos; }));
  // Well past the count's end: nothing starts under the icon.
  std::this_thread::sleep_for(std::chrono::seconds(6));
  EXPECT_FALSE(std::filesystem::exists(env_)) << "started while minimised";
  ASSERT_EQ(test::RunTool({"sh", "-c", x + "wmctrl -i -a " + window}), 0);
  EXPECT_EQ(WaitForEnd(program), 0);
  ASSERT_TRUE(Eventually([&] { return !StartedEnv().empty(); }));
  // The started program gets the session's environment as it was.
  EXPECT_EQ(StartedEnv().find("QT_QPA_PLATFORM"), std::string::npos);
  EXPECT_NE(StartedEnv().find("WAYLAND_DISPLAY=" + mutter.waylandDisplay()), std::string::npos);
}

// On a Wayland session with Xwayland, X11 programs are started minimised
// through the session's X display, as on X11; a native Wayland program is
// left as it is and runs on.
TEST_F(OnWayland, ThroughXwaylandX11ProgramsStartMinimisedAndNativeOnesAreLeftAlone) {
  Compositor mutter(Compositor::Kind::MutterWithXwayland);
  ASSERT_TRUE(mutter.ok());
  dir_.Write("config/VORL.INI", "[Options]\nCountdown=0\nDefault=A\nStartMinimized=1\n[Configurations]\n1=A\n"
                                "[A]\nx=X,\"" + std::string(VORL_TEST_HELPERS_DIR) + "/vorl_window x11-program\"\n"
                                "n=N,\"weston-terminal\"\n");
  pid_t program = Start(mutter, true, nullptr);
  EXPECT_EQ(WaitForEnd(program), 0);
  setenv("XAUTHORITY", mutter.xAuthority().c_str(), 1);
  test::X11Look look(mutter.xDisplay());
  xcb_window_t window = 0;
  ASSERT_TRUE(Eventually([&] { return (window = look.Find("x11-program")) != 0; }, 20000));
  EXPECT_TRUE(Eventually([&] { return look.State(window) == 3; })) << "the X11 program is not iconic";
  // The native one, by the pid the start record names.
  std::string said = test::ReadFile(stderr_);
  std::size_t at = said.find("started program=\"weston-terminal\" pid=");
  ASSERT_NE(at, std::string::npos) << said;
  pid_t native = std::stoi(said.substr(said.find("pid=", at) + 4));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_FALSE(test::Ended(native)) << "the native Wayland program did not run on";
  kill(native, SIGTERM);
  if (pid_t x11 = look.Pid(window); x11 > 0) kill(x11, SIGTERM);
  unsetenv("XAUTHORITY");
}

struct NativeCase {
  const char* name;
  Compositor::Kind compositor;
  bool withDisplay;
  const char* platform;
  const char* display;  // instead of Xwayland's; "" for it
};
void PrintTo(const NativeCase& c, std::ostream* os) { *os << c.name; }

class Natively : public OnWayland, public testing::WithParamInterface<NativeCase> {};

TEST_P(Natively, TheWindowIsAWaylandOneAndTheCountStarts) {
  const NativeCase& c = GetParam();
  Compositor compositor(c.compositor);
  ASSERT_TRUE(compositor.ok());
  WriteProfile(1);
  pid_t program = Start(compositor, c.withDisplay, c.platform, c.display);
  EXPECT_EQ(WaitForEnd(program), 0);
  EXPECT_TRUE(NativeWindow()) << test::ReadFile(stderr_).substr(0, 2000);
  ASSERT_TRUE(Eventually([&] { return !StartedEnv().empty(); }));
  if (c.platform) {
    EXPECT_NE(StartedEnv().find(std::string("QT_QPA_PLATFORM=") + c.platform), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Natively, testing::Values(
    NativeCase{"AskedForWayland", Compositor::Kind::MutterWithXwayland, true, "wayland", ""},
    NativeCase{"NoXDisplay", Compositor::Kind::MutterWithXwayland, false, nullptr, ""},
    NativeCase{"WestonWithoutXwayland", Compositor::Kind::Weston, false, nullptr, ""},
    NativeCase{"AnXDisplayThatCannotBeOpened", Compositor::Kind::Weston, true, nullptr, ":9999"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorl
