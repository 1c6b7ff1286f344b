// Programs started minimised, under a real window manager.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "platform/shell/real_shell.h"
#include "support/process.h"
#include "support/recorder_log.h"
#include "support/temp_dir.h"
#include "support/window_manager.h"
#include "support/xvfb.h"

namespace vorl {
namespace {

using test::Eventually;

const std::string kWindow = std::string(VORL_TEST_HELPERS_DIR) + "/vorl_window";
const std::string kHelper = VORL_MINIMIZE_HELPER;

// Ends the programs showing these windows, by the pids their windows carry.
void EndWindows(test::X11Look& look, std::initializer_list<const char*> titles) {
  for (const char* title : titles) {
    if (pid_t pid = look.Pid(look.Find(title)); pid > 0) kill(pid, SIGTERM);
  }
}

using test::Ended;

class Minimized : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.ok());
    server_.UseAsThePlainSession();
  }
  void TearDown() override {
    for (pid_t pid : started_) kill(pid, SIGKILL);
  }
  // A window of another program, started without us.
  void StartBystander(const std::string& title) {
    pid_t pid = fork();
    if (pid == 0) {
      execl(kWindow.c_str(), kWindow.c_str(), title.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    started_.push_back(pid);
  }
  test::Xvfb server_;
  std::vector<pid_t> started_;
};

TEST_F(Minimized, EachProgramsFirstWindowIsIconifiedAndNoOtherWindow) {
  test::WindowManager wm(server_.display());
  ASSERT_TRUE(wm.ok());
  test::X11Look look(server_.display());
  pid_t helper = 0;
  {
    // A short limit: the helper watches the windows it took until then.
    RealShell shell(kHelper, 3000);
    ASSERT_EQ(shell.ShellExecute(kWindow, std::string("first"), SW_SHOWMINIMIZED), 33);
    StartBystander("bystander");
    // A program that ignores its startup id is known by its process id.
    ASSERT_EQ(shell.ShellExecute(kWindow, std::string("second --no-startup-id"), SW_SHOWMINIMIZED), 33);
    helper = shell.Minimizer().HelperPid();
    ASSERT_GT(helper, 0);
    EXPECT_TRUE(Eventually([&] { return look.State(look.Find("first")) == 3; }));
    EXPECT_TRUE(Eventually([&] { return look.State(look.Find("second")) == 3; }));
    ASSERT_TRUE(Eventually([&] { return look.Find("bystander") != 0; }));
    usleep(300000);
    EXPECT_EQ(look.State(look.Find("bystander")), 1);
  }
  EXPECT_TRUE(Eventually([&] { return Ended(helper); }, 8000)) << "the helper is still running";
  EndWindows(look, {"first", "second"});
}

TEST_F(Minimized, ProgramsLaunchedThroughTheirDesktopEntryToo) {
  test::WindowManager wm(server_.display());
  ASSERT_TRUE(wm.ok());
  test::X11Look look(server_.display());
  test::TempDir dir;
  auto entry = dir.Write("vorl-window.desktop", "[Desktop Entry]\nType=Application\nName=W\nExec=" +
                                                    kWindow + " from-entry\n");
  RealShell shell(kHelper, 30000);
  ASSERT_EQ(shell.ShellExecute(entry.string(), std::nullopt, SW_SHOWMINIMIZED), 33);
  EXPECT_TRUE(Eventually([&] { return look.State(look.Find("from-entry")) == 3; }));
  EndWindows(look, {"from-entry"});
}

// A program whose first window is a plain splash, gone once its main window
// is up: the main window, already there by then, ends iconic.
TEST_F(Minimized, TheMainWindowAfterASplashEndsIconic) {
  test::WindowManager wm(server_.display());
  ASSERT_TRUE(wm.ok());
  test::X11Look look(server_.display());
  RealShell shell(kHelper, 30000);
  ASSERT_EQ(shell.ShellExecute(kWindow, std::string("app --splash"), SW_SHOWMINIMIZED), 33);
  ASSERT_TRUE(Eventually([&] { return look.Find("app") != 0; }));
  ASSERT_TRUE(Eventually([&] { return look.Find("app-splash") == 0; }));
  EXPECT_TRUE(Eventually([&] { return look.State(look.Find("app")) == 3; })) << "the main window stayed normal";
  EndWindows(look, {"app"});
}

// A program started to its tray: once minimised it withdraws its window, and
// shows it again when the user asks; then it is shown, not minimised again.
TEST_F(Minimized, AWindowWithdrawnByItsProgramAndShownAgainIsLeftShown) {
  test::WindowManager wm(server_.display());
  ASSERT_TRUE(wm.ok());
  test::X11Look look(server_.display());
  {
    RealShell shell(kHelper, 10000);
    ASSERT_EQ(shell.ShellExecute(kWindow, std::string("tray --to-tray"), SW_SHOWMINIMIZED), 33);
    ASSERT_TRUE(Eventually([&] { return look.State(look.Find("tray")) == 3; }));
    ASSERT_TRUE(Eventually([&] { return look.Find("tray") == 0; }));  // withdrawn
    ASSERT_TRUE(Eventually([&] { return look.State(look.Find("tray")) != 0; }));
    usleep(700000);
    EXPECT_EQ(look.State(look.Find("tray")), 1);
  }
  EndWindows(look, {"tray"});
}

// A program that shows its window once more a second after it went iconic,
// as pluma does when it has finished starting: made iconic again, under each
// window manager.
class ShownAgain : public Minimized, public testing::WithParamInterface<test::WindowManager::Kind> {};

TEST_P(ShownAgain, ByItsProgramSoonAfterItIsMadeIconicAgain) {
  test::WindowManager wm(server_.display(), GetParam());
  ASSERT_TRUE(wm.ok());
  test::X11Look look(server_.display());
  {
    RealShell shell(kHelper, 30000);
    ASSERT_EQ(shell.ShellExecute(kWindow, std::string("again --map-again"), SW_SHOWMINIMIZED), 33);
    xcb_window_t w = 0;
    ASSERT_TRUE(Eventually([&] { return look.State(w = look.Find("again")) == 3; }));
    const xcb_atom_t mappedAgain = look.Atom("VORL_MAPPED_AGAIN");
    ASSERT_TRUE(Eventually([&] { return !look.Values(w, mappedAgain, XCB_ATOM_CARDINAL).empty(); }));
    EXPECT_TRUE(Eventually([&] { return look.State(w) == 3; })) << "left shown";
    usleep(700000);
    EXPECT_EQ(look.State(w), 3) << "shown again";
  }
  EndWindows(look, {"again"});
}

INSTANTIATE_TEST_SUITE_P(Managers, ShownAgain,
                         testing::Values(test::WindowManager::Kind::Openbox, test::WindowManager::Kind::Xfwm4,
                                         test::WindowManager::Kind::Marco),
                         [](const auto& info) { return test::WindowManagerName(info.param); });

TEST_F(Minimized, ShownProgramsStayNormalAndNothingIsWatched) {
  test::WindowManager wm(server_.display());
  ASSERT_TRUE(wm.ok());
  test::X11Look look(server_.display());
  RealShell shell(kHelper, 30000);
  ASSERT_EQ(shell.ShellExecute(kWindow, std::string("plain"), SW_SHOW), 33);
  ASSERT_TRUE(Eventually([&] { return look.State(look.Find("plain")) == 1; }));
  usleep(300000);
  EXPECT_EQ(look.State(look.Find("plain")), 1);
  EXPECT_EQ(shell.Minimizer().HelperPid(), 0);
  EndWindows(look, {"plain"});
}

// The times the process went to sleep and was woken, as the kernel counts them.
long Wakeups(pid_t pid) {
  std::string status = test::ProcFile(pid, "status");
  std::size_t at = status.find("voluntary_ctxt_switches:");
  return at == std::string::npos ? -1 : std::atol(status.c_str() + at + 24);
}

// While it waits for a window that never comes, the helper sleeps: it wakes
// for events and deadlines, not on a timer.
TEST_F(Minimized, HelperGivesUpOnAProgramThatShowsNoWindowAndSleepsMeanwhile) {
  test::WindowManager wm(server_.display());
  ASSERT_TRUE(wm.ok());
  pid_t helper = 0;
  {
    RealShell shell(kHelper, 3000);
    setenv("VORL_RECORD_LINGER_MS", "5000", 1);
    ASSERT_EQ(shell.ShellExecute(test::RecorderPath(), std::nullopt, SW_SHOWMINIMIZED), 33);
    unsetenv("VORL_RECORD_LINGER_MS");
    helper = shell.Minimizer().HelperPid();
  }
  ASSERT_GT(helper, 0);
  usleep(500000);
  long before = Wakeups(helper);
  usleep(2000000);
  long after = Wakeups(helper);
  EXPECT_FALSE(Ended(helper)) << "gave up before its time";
  // A 50 ms timer would have woken it about 40 times.
  EXPECT_LT(after - before, 10) << "woken " << after - before << " times in 2 s";
  EXPECT_TRUE(Eventually([&] { return Ended(helper); }, 5000));
}

TEST_F(Minimized, WithoutAWindowManagerTheRequestIsIgnored) {
  RealShell shell(kHelper, 30000);
  test::X11Look look(server_.display());
  ASSERT_EQ(shell.ShellExecute(kWindow, std::string("unmanaged"), SW_SHOWMINIMIZED), 33);
  pid_t helper = shell.Minimizer().HelperPid();
  EXPECT_TRUE(Eventually([&] { return Ended(helper); }, 5000));
  // Not managed, so not listed: its X connection ends with the test's server.
}

// Without an X display there is no window the helper could reach.
TEST(MinimizedOnWayland, WithoutAnXDisplayNoHelperIsStarted) {
  setenv("XDG_SESSION_TYPE", "wayland", 1);
  unsetenv("DISPLAY");
  RealShell shell(kHelper, 30000);
  EXPECT_EQ(shell.ShellExecute("/bin/true", std::nullopt, SW_SHOWMINIMIZED), 33);
  EXPECT_EQ(shell.Minimizer().HelperPid(), 0);
}

}  // namespace
}  // namespace vorl
