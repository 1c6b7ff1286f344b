// The programs people start at login, started minimised by the real chooser
// under each of openbox, xfwm4 and marco, five times each: every start comes
// right after the chooser's own window was destroyed on the same display,
// whose id the server gives out again. Every main window ends iconic, on a
// loaded machine too.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <set>
#include <thread>

#include "xcb/window_owner.h"
#include "support/desktop_session.h"
#include "support/eventually.h"
#include "support/temp_dir.h"
#include "support/window_manager.h"
#include "support/xvfb.h"

namespace vorl {
namespace {

using test::Eventually;
using WindowManagerKind = test::WindowManager::Kind;

constexpr int kRuns = 5;

// A Tk program that shows a plain top-level splash first, its main window
// while the splash is still up, then drops the splash.
constexpr const char* kTkSplash = R"(#!/usr/bin/wish
wm withdraw .
toplevel .s
wm title .s Splash
label .s.l -text Splash
pack .s.l
update
after 300 {
  wm title . Main
  label .l -text Main
  pack .l
  wm deiconify .
  after 300 {destroy .s}
}
)";

struct LoginProgram {
  const char* name;
  std::string program, parameters;  // FF: a fresh Firefox profile folder; TK: the splash script
  std::string instance;             // WM_CLASS instance of its main window; empty: found by title
  std::string title;
};
void PrintTo(const LoginProgram& p, std::ostream* os) { *os << p.name; }

class LoginPrograms
    : public testing::TestWithParam<std::tuple<WindowManagerKind, LoginProgram>> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.ok());
    const LoginProgram& p = std::get<1>(GetParam());
    std::string program = p.program == "TK" ? "wish" : p.program;
    if (test::RunTool({"sh", "-c", "command -v " + program + " >/dev/null"}) != 0) {
      GTEST_SKIP() << program << " is not installed";
    }
    test::UseForChooser(dir_, server_.display());
    test::UseRuntimeDir(dir_);
    unsetenv("XDG_SESSION_TYPE");
    setenv("HOME", dir_.path().c_str(), 1);
    setenv("LANG", "C.UTF-8", 1);
    // A session bus of the test's own: gnome-terminal's windows come from a
    // server it activates there.
    bus_.emplace(dir_);
    ASSERT_TRUE(bus_->ok());
  }
  void TearDown() override {
    EndPrograms();
    bus_.reset();
  }

  // The program's main windows among the managed ones.
  std::vector<xcb_window_t> MainWindows(test::X11Look& x) {
    const LoginProgram& p = std::get<1>(GetParam());
    std::vector<xcb_window_t> found;
    for (xcb_window_t w : x.Managed()) {
      bool mine = p.instance.empty() ? x.Text(w, XCB_ATOM_WM_NAME) == p.title : x.Instance(w) == p.instance;
      if (mine) found.push_back(w);
    }
    return found;
  }
  // Ends what the chooser started, by the processes its windows name.
  void EndPrograms() {
    if (!server_.ok()) return;
    test::X11Look x(server_.display());
    std::set<pid_t> owners;
    for (xcb_window_t w : x.Managed()) {
      // Tk names no pid on its windows: the X server knows it.
      if (pid_t pid = WindowOwnerPid(x, w); pid > 0 && pid != getpid()) owners.insert(pid);
    }
    for (pid_t pid : owners) kill(pid, SIGKILL);
    Eventually([&] { return x.Managed().empty(); }, 10000);
  }
  std::string Parameters(int run) {
    const LoginProgram& p = std::get<1>(GetParam());
    if (p.parameters != "FF") return p.parameters;
    auto profile = dir_.path() / ("firefox-" + std::to_string(run));
    std::filesystem::create_directories(profile);
    return "--no-remote --profile " + profile.string() + " about:blank";
  }
  std::string Program() {
    const LoginProgram& p = std::get<1>(GetParam());
    if (p.program != "TK") return p.program;
    auto path = dir_.Write("splashy", kTkSplash);
    chmod(path.c_str(), 0755);
    return path.string();
  }

  // Starts the program minimised through the chooser kRuns times; each
  // start's main window is looked at `after` it went iconic. How many ended
  // iconic, and `missed` says how the others ended.
  int IconicRuns(std::string& missed, std::chrono::milliseconds after = std::chrono::milliseconds(700)) {
    test::X11Look x(server_.display());
    int iconic = 0;
    for (int run = 0; run < kRuns; ++run) {
      std::string parameters = Parameters(run);
      dir_.Write("config/VORL.INI", "[Options]\nCountdown=0\nStartMinimized=1\nDefault=C\n[Configurations]\n1=C\n"
                                    "[C]\np=P,\"" + Program() + (parameters.empty() ? "" : " " + parameters) + "\"\n");
      pid_t chooser = test::StartChooser(dir_.path() / "chooser.err");
      if (test::WaitForEnd(chooser, std::chrono::seconds(60)) != 0) {
        missed += " run " + std::to_string(run) + ": the chooser failed: " + test::ReadFile(dir_.path() / "chooser.err");
        continue;
      }
      xcb_window_t w = 0;
      Eventually([&] {
        auto found = MainWindows(x);
        return !found.empty() && x.State(w = found.front()) != 0;
      }, 30000);
      if (w) Eventually([&] { return x.State(w) == 3; }, 10000);
      // Still so a while later: not mapped again.
      std::this_thread::sleep_for(after);
      int state = w ? x.State(w) : 0;
      if (state == 3) {
        ++iconic;
      } else {
        missed += " run " + std::to_string(run) + " ended in state " + std::to_string(state) + ";";
      }
      EndPrograms();
    }
    return iconic;
  }

  test::Xvfb server_;
  test::TempDir dir_;
  std::optional<test::PrivateSessionBus> bus_;
};

TEST_P(LoginPrograms, EndIconicEveryTimeAfterTheChoosersWindowWasDestroyed) {
  test::WindowManager wm(server_.display(), std::get<0>(GetParam()));
  ASSERT_TRUE(wm.ok());
  std::string missed;
  EXPECT_EQ(IconicRuns(missed), kRuns) << missed << " (1 normal, 0 no main window managed within 30 s)";
}

// pluma presents its window once more as it finishes starting, on a loaded
// machine well after the window went iconic. With as many busy loops of the
// test's own as the machine has processors, every start still ends iconic,
// and stays so past the time pluma takes to finish.
class UnderLoad : public LoginPrograms {
 protected:
  void SetUp() override {
    LoginPrograms::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (long i = 0, n = sysconf(_SC_NPROCESSORS_ONLN); i < n; ++i) {
      pid_t pid = fork();
      if (pid == 0) {
        for (volatile unsigned long spin = 0;; spin = spin + 1) {
        }
      }
      if (pid > 0) busy_.push_back(pid);
    }
  }
  void TearDown() override {
    for (pid_t pid : busy_) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    LoginPrograms::TearDown();
  }
  std::vector<pid_t> busy_;
};

TEST_P(UnderLoad, EveryStartEndsIconic) {
  test::WindowManager wm(server_.display(), std::get<0>(GetParam()));
  ASSERT_TRUE(wm.ok());
  std::string missed;
  EXPECT_EQ(IconicRuns(missed, std::chrono::seconds(2)), kRuns) << missed << " (1 normal, 0 no main window)";
}

INSTANTIATE_TEST_SUITE_P(Programs, UnderLoad, testing::Combine(
    testing::Values(WindowManagerKind::Marco),
    testing::Values(LoginProgram{"Pluma", "pluma", "", "pluma", ""})),
    [](const auto& info) {
      return test::WindowManagerName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
    });

std::string WmName(WindowManagerKind kind);

// A program that asks something before its main window comes (as vlc's
// first-start question does): the question is its first window and starts
// minimised; once the user has answered it, the main window that follows
// is minimised too.
class FirstADialog : public LoginPrograms {};

TEST_P(FirstADialog, TheDialogThenTheMainWindowEndIconic) {
  test::WindowManager wm(server_.display(), std::get<0>(GetParam()));
  ASSERT_TRUE(wm.ok());
  test::X11Look x(server_.display());
  auto script = dir_.Write("asks-first", "#!/bin/sh\nzenity --question --title=Question --text='Share data?'\n"
                                         "exec xterm -title Main\n");
  chmod(script.c_str(), 0755);
  dir_.Write("config/VORL.INI", "[Options]\nCountdown=0\nStartMinimized=1\nDefault=C\n[Configurations]\n1=C\n"
                                "[C]\np=P,\"" + script.string() + "\"\n");
  pid_t chooser = test::StartChooser(dir_.path() / "chooser.err");
  ASSERT_EQ(test::WaitForEnd(chooser, std::chrono::seconds(60)), 0);
  xcb_window_t question = 0;
  ASSERT_TRUE(Eventually([&] { return (question = x.Find("Question")) != 0 && x.State(question) == 3; }, 20000))
      << "the question is not iconic: " << (question ? x.State(question) : -1);
  // The user answers it from the task bar.
  ASSERT_EQ(test::RunTool({"wmctrl", "-i", "-c", std::to_string(question)}), 0);
  xcb_window_t main = 0;
  ASSERT_TRUE(Eventually([&] { return (main = x.Find("Main")) != 0 && x.State(main) != 0; }, 20000));
  EXPECT_TRUE(Eventually([&] { return x.State(main) == 3; }, 10000));
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  EXPECT_EQ(x.State(main), 3);
}

INSTANTIATE_TEST_SUITE_P(Programs, FirstADialog, testing::Combine(
    testing::Values(WindowManagerKind::Openbox, WindowManagerKind::Xfwm4, WindowManagerKind::Marco),
    testing::Values(LoginProgram{"ZenityThenXterm", "zenity", "", "", ""})),
    [](const auto& info) { return WmName(std::get<0>(info.param)); });

std::string WmName(WindowManagerKind kind) {
  switch (kind) {
    case WindowManagerKind::Openbox: return "Openbox";
    case WindowManagerKind::Xfwm4: return "Xfwm4";
    case WindowManagerKind::Marco: return "Marco";
  }
  return "Openbox";
}

INSTANTIATE_TEST_SUITE_P(Programs, LoginPrograms, testing::Combine(
    testing::Values(WindowManagerKind::Openbox, WindowManagerKind::Xfwm4, WindowManagerKind::Marco),
    testing::Values(
        LoginProgram{"Qt5Terminal", "qterminal", "", "qterminal", ""},
        LoginProgram{"Qt6DBusViewer", "/usr/lib/qt6/bin/qdbusviewer", "", "qdbusviewer", ""},
        LoginProgram{"Gtk3Editor", "gedit", "", "gedit", ""},
        LoginProgram{"Gtk4Editor", "gnome-text-editor", "", "gnome-text-editor", ""},
        LoginProgram{"GnomeTerminalFromItsServer", "gnome-terminal", "", "gnome-terminal-server", ""},
        LoginProgram{"Firefox", "firefox-esr", "FF", "Navigator", ""},
        LoginProgram{"TkWithASplash", "TK", "", "", "Main"})),
    [](const auto& info) { return WmName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name; });

}  // namespace
}  // namespace vorl
