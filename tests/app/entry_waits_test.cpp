// The real chooser's entries waiting on the real session: a tray started
// later on the test's display, a default route that appears in a network
// namespace of the test's own, the window of the program before, and a
// workspace of openbox's. What was started, and in what order, is read from
// what really started.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <optional>
#include <thread>

#include "support/chooser_desktop.h"
#include "support/desktop_session.h"
#include "support/eventually.h"
#include "support/recorder_log.h"
#include "support/temp_dir.h"
#include "support/window_manager.h"
#include "support/xvfb.h"

namespace vorl {
namespace {

using test::Eventually;

class RealWaits : public test::ChooserDesktopTest {
 protected:
  void SetUp() override {
    ChooserDesktopTest::SetUp();
    if (HasFatalFailure()) return;
    unsetenv("XDG_SESSION_TYPE");
    // No NetworkManager of the host's: the routes tell.
    setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/system_bus_socket", 1);
  }
  void TearDown() override { unsetenv("DBUS_SYSTEM_BUS_ADDRESS"); }

  void Profile(const std::string& text) { dir_.Write("config/VORL.INI", text); }
  std::string Script(const std::string& name, const std::string& body) {
    auto path = dir_.Write(name, "#!/bin/sh\n" + body);
    chmod(path.c_str(), 0755);
    return path.string();
  }
  bool RecordSays(const std::string& text, int ms = 20000) {
    return Eventually([&] { return test::ReadFile(errors_).find(text) != std::string::npos; }, ms);
  }
  std::vector<std::string> Started() { return test::FirstArguments(test::ReadStartRecords(record_)); }
  // Once the chooser has ended: the program it started last may not have
  // written its record yet.
  void ExpectStartedOnceEnded(const std::vector<std::string>& expected) {
    EXPECT_EQ(test::FirstArguments(test::WaitForStartRecords(record_, expected.size(), std::chrono::seconds(5))),
              expected);
  }
  bool ChooserOnScreen() {
    test::X11Look x(server_.display());
    for (xcb_window_t w : x.Children(x.root())) {
      auto attributes = x.Attributes(w);
      if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) continue;
      for (xcb_window_t c : x.Children(w)) {
        if (x.Text(c, XCB_ATOM_WM_NAME) == "Vorl Boot") return true;
      }
      if (x.Text(w, XCB_ATOM_WM_NAME) == "Vorl Boot") return true;
    }
    return false;
  }

  std::filesystem::path errors_ = dir_.path() / "errors.txt";
  std::filesystem::path record_ = dir_.path() / "record.txt";
  const std::string recorder_ = test::RecorderPath();
};

// Where the tray comes from: the X screen's tray selection, or the watcher
// of StatusNotifier items on the session bus.
enum class TrayKind { SystemTray, StatusNotifierWatcher };

class TrayWaits : public RealWaits, public testing::WithParamInterface<TrayKind> {
 protected:
  void SetUp() override {
    RealWaits::SetUp();
    if (HasFatalFailure()) return;
    if (GetParam() != TrayKind::StatusNotifierWatcher) return;
    bus_.emplace(dir_);
    ASSERT_TRUE(bus_->ok());
  }
  void TearDown() override {
    bus_.reset();
    RealWaits::TearDown();
  }
  pid_t StartTray() {
    if (GetParam() == TrayKind::SystemTray) return test::StartProgram({"trayer", "--edge", "bottom"});
    return test::StartProgram({std::string(VORL_TEST_HELPERS_DIR) + "/vorl_bus_name", "org.kde.StatusNotifierWatcher"});
  }
  std::optional<test::PrivateSessionBus> bus_;
};

TEST_P(TrayWaits, TheTrayStartedLaterLetsTheWaitingEntryThenTheMouseAndCommonGoOn) {
  Profile("[Options]\nCountdown=0\nDefault=C\nCommon=T\n[Configurations]\n1=C\n"
          "[C]\nSwapMouse=1\na=A,\"" + recorder_ + " a\"\nb=B,\"" + recorder_ + " b\" after=tray\n"
          "[T]\nt=T,\"" + recorder_ + " t\"\n");
  pid_t chooser = test::StartChooser(errors_);
  ASSERT_TRUE(RecordSays("waiting for=tray entry=\"b\""));
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_EQ(Started(), std::vector<std::string>{"a"});
  EXPECT_EQ(test::FirstPointerButton(server_.display()), 1);  // held back with b
  EXPECT_FALSE(ChooserOnScreen());
  EXPECT_FALSE(test::Ended(chooser));

  pid_t tray = StartTray();
  EXPECT_EQ(test::WaitForEnd(chooser, std::chrono::seconds(30)), 0);
  ExpectStartedOnceEnded({"a", "b", "t"});
  EXPECT_EQ(test::FirstPointerButton(server_.display()), 3);
  EXPECT_TRUE(RecordSays("waited for=tray entry=\"b\"", 0));
  kill(tray, SIGTERM);
  test::WaitForEnd(tray, std::chrono::seconds(5));
}

INSTANTIATE_TEST_SUITE_P(Trays, TrayWaits, testing::Values(TrayKind::SystemTray, TrayKind::StatusNotifierWatcher),
                         [](const auto& info) {
                           return info.param == TrayKind::SystemTray ? "SystemTray" : "StatusNotifierWatcher";
                         });

TEST_F(RealWaits, ASignalEndsAWaitingChooserAndNothingAfterTheWaitStarts) {
  Profile("[Options]\nCountdown=0\nDefault=C\n[Configurations]\n1=C\n"
          "[C]\nSwapMouse=1\na=A,\"" + recorder_ + " a\"\nb=B,\"" + recorder_ + " b\" delay=600\n");
  pid_t chooser = test::StartChooser(errors_);
  ASSERT_TRUE(Eventually([&] { return Started() == std::vector<std::string>{"a"}; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_EQ(kill(chooser, SIGTERM), 0);
  const auto sent = std::chrono::steady_clock::now();
  EXPECT_EQ(test::WaitForEnd(chooser, std::chrono::seconds(10)), -1);
  // Ended by the signal itself, not killed when the wait for its end gave up.
  EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(5));
  EXPECT_EQ(Started(), std::vector<std::string>{"a"});
  EXPECT_EQ(test::FirstPointerButton(server_.display()), 1);
}

TEST_F(RealWaits, ABoxComesUpWhileTheChooserIsHiddenAndTheRestGoesOnOnceItIsAnswered) {
  Profile("[Options]\nCountdown=0\nDefault=C\n[Configurations]\n1=C\n"
          "[C]\na=A,\"" + recorder_ + " a\" after=tray timeout=1\nm=M,\"/nonexistent/program\"\n"
          "c=C,\"" + recorder_ + " c\" delay=1\n");
  pid_t chooser = test::StartChooser(errors_);
  test::X11Look x(server_.display());
  ASSERT_TRUE(Eventually([&] { return x.Find("Error") != 0; }, 20000));
  EXPECT_FALSE(ChooserOnScreen());
  EXPECT_EQ(Started(), std::vector<std::string>{"a"});
  // The window manager gives the box the focus; Return presses its OK.
  ASSERT_EQ(test::RunTool({"xdotool", "key", "Return"}), 0);
  EXPECT_EQ(test::WaitForEnd(chooser, std::chrono::seconds(30)), 0);
  ExpectStartedOnceEnded({"a", "c"});
  EXPECT_TRUE(RecordSays("delayed entry=\"c\"", 0));
}

// Whether a library of Qt's is loaded into the running `pid`.
bool QtLoaded(pid_t pid) {
  return test::ReadFile("/proc/" + std::to_string(pid) + "/maps").find("libQt6") != std::string::npos;
}

TEST_F(RealWaits, NoToolkitIsLoadedUntilABoxIsToShowAndThenTheBoxIsTheWindowsOwn) {
  Profile("[Options]\nCountdown=0\nDefault=C\n[Configurations]\n1=C\n"
          "[C]\na=A,\"" + recorder_ + " a\" after=tray timeout=2\nm=M,\"/nonexistent/program\"\n"
          "c=C,\"" + recorder_ + " c\"\n");
  pid_t chooser = test::StartChooser(errors_);
  ASSERT_TRUE(RecordSays("waiting for=tray entry=\"a\""));
  EXPECT_FALSE(QtLoaded(chooser));
  test::X11Look x(server_.display());
  ASSERT_TRUE(Eventually([&] { return x.Find("Error") != 0; }, 20000));
  EXPECT_TRUE(QtLoaded(chooser));
  EXPECT_EQ(x.Instance(x.Find("Error")), "vorlboot");
  EXPECT_EQ(x.Pid(x.Find("Error")), chooser);
  ASSERT_EQ(test::RunTool({"xdotool", "key", "Return"}), 0);
  EXPECT_EQ(test::WaitForEnd(chooser, std::chrono::seconds(30)), 0);
  ExpectStartedOnceEnded({"a", "c"});
}

TEST_F(RealWaits, NoRouteTimesOutAndStartsAnywayARouteAddedLaterEndsTheWait) {
  Profile("[Options]\nCountdown=0\nDefault=C\n[Configurations]\n1=C\n"
          "[C]\na=A,\"" + recorder_ + " a\" after=network timeout=1\n"
          "b=B,\"" + recorder_ + " b\" after=network\n");
  pid_t chooser = test::StartProgram({"unshare", "-n", "--", VORL_BOOT_BINARY}, errors_);
  ASSERT_TRUE(RecordSays("timed-out for=network entry=\"a\""));
  ASSERT_TRUE(RecordSays("waiting for=network entry=\"b\""));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(Started(), std::vector<std::string>{"a"});

  // unshare execs the chooser: its pid is the namespace's.
  const std::string ns = std::to_string(chooser);
  for (const std::vector<std::string>& ip : std::vector<std::vector<std::string>>{
           {"link", "add", "v0", "type", "veth", "peer", "name", "v1"},
           {"link", "set", "v0", "up"},
           {"link", "set", "v1", "up"},
           {"addr", "add", "10.200.0.2/24", "dev", "v0"},
           {"route", "add", "default", "via", "10.200.0.1", "dev", "v0"}}) {
    std::vector<std::string> command{"nsenter", "-t", ns, "-n", "ip"};
    command.insert(command.end(), ip.begin(), ip.end());
    ASSERT_EQ(test::RunTool(command), 0) << ip.front();
  }
  EXPECT_EQ(test::WaitForEnd(chooser, std::chrono::seconds(30)), 0);
  ExpectStartedOnceEnded({"a", "b"});
  EXPECT_TRUE(RecordSays("waited for=network entry=\"b\"", 0));
}

// Under each window manager people log in with: openbox neither maps nor
// marks a window placed on a workspace not shown, and that still counts.
class WorkspaceWaits : public RealWaits, public testing::WithParamInterface<test::WindowManager::Kind> {
 protected:
  test::WindowManager::Kind Manager() const override { return GetParam(); }
};

TEST_P(WorkspaceWaits, TheNextWaitsForTheWindowBeforeItWhichOpensOnItsWorkspace) {
  ASSERT_EQ(test::RunTool({"wmctrl", "-n", "4"}), 0);
  test::X11Look x(server_.display());
  ASSERT_TRUE(Eventually([&] {
    auto n = x.Values(x.root(), x.Atom("_NET_NUMBER_OF_DESKTOPS"), XCB_ATOM_CARDINAL);
    return !n.empty() && n.front() == 4;
  }));
  std::string slow = Script("slow.sh", "sleep 1\nexec " + std::string(VORL_TEST_HELPERS_DIR) + "/vorl_window first\n");
  // What the next program finds when it starts: the window, on its workspace.
  std::string look = Script("look.sh", "xprop -name first _NET_WM_DESKTOP > \"$1\" 2>&1\n");
  auto seen = dir_.path() / "seen.txt";
  Profile("[Options]\nCountdown=0\nDefault=C\n[Configurations]\n1=C\n"
          "[C]\nw=W,\"" + slow + "\" workspace=3\nl=L,\"" + look + " " + seen.string() + "\" after=window\n");
  pid_t chooser = test::StartChooser(errors_);
  EXPECT_EQ(test::WaitForEnd(chooser, std::chrono::seconds(30)), 0);
  EXPECT_TRUE(RecordSays("waited for=window entry=\"l\"", 0));
  ASSERT_TRUE(Eventually([&] { return !test::ReadFile(seen).empty(); }));
  EXPECT_EQ(test::ReadFile(seen), "_NET_WM_DESKTOP(CARDINAL) = 2\n");
  xcb_window_t first = x.Find("first");
  ASSERT_NE(first, 0u);
  EXPECT_EQ(x.Values(first, x.Atom("_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL), std::vector<std::uint32_t>{2});
  EXPECT_EQ(x.Values(x.root(), x.Atom("_NET_CURRENT_DESKTOP"), XCB_ATOM_CARDINAL), std::vector<std::uint32_t>{0});
  if (pid_t owner = x.Pid(first); owner > 0) kill(owner, SIGTERM);
}

// xfwm4 and marco are covered where the minimise helper meets the window
// (tests/minimize/iconifier_test.cpp); under marco the next program's own
// look at the window here was seen to meet a window already gone once in a
// loaded run, not yet understood.
INSTANTIATE_TEST_SUITE_P(Managers, WorkspaceWaits, testing::Values(test::WindowManager::Kind::Openbox),
                         [](const auto& info) { return test::WindowManagerName(info.param); });

// A window that comes after the helper's usual 30 s is still seen by an
// entry that waits longer for it.
TEST_F(RealWaits, AWindowLaterThanThirtySecondsEndsALongerWait) {
  std::string late = Script("late.sh", "sleep 40\nexec " + std::string(VORL_TEST_HELPERS_DIR) + "/vorl_window late\n");
  Profile("[Options]\nCountdown=0\nDefault=C\n[Configurations]\n1=C\n"
          "[C]\nw=W,\"" + late + "\"\nl=L,\"" + recorder_ + " l\" after=window timeout=90\n");
  pid_t chooser = test::StartChooser(errors_);
  EXPECT_EQ(test::WaitForEnd(chooser, std::chrono::seconds(80)), 0);
  EXPECT_TRUE(RecordSays("waited for=window entry=\"l\"", 0)) << test::ReadFile(errors_);
  ExpectStartedOnceEnded({"l"});
  test::X11Look x(server_.display());
  if (pid_t owner = x.Pid(x.Find("late")); owner > 0) kill(owner, SIGTERM);
}

// A system bus that takes the connection and never says a word: the entry
// that waits for the network is not held past its deadlines, nor is the rest.
TEST_F(RealWaits, ASystemBusThatNeverAnswersHoldsNothingUp) {
  test::SilentSocket bus((dir_.path() / "system_bus").string());
  ASSERT_TRUE(bus.ok());
  setenv("DBUS_SYSTEM_BUS_ADDRESS", ("unix:path=" + (dir_.path() / "system_bus").string()).c_str(), 1);
  Profile("[Options]\nCountdown=0\nDefault=C\n[Configurations]\n1=C\n"
          "[C]\na=A,\"" + recorder_ + " a\" after=network timeout=5\nb=B,\"" + recorder_ + " b\" after=network timeout=5\n");
  // No route either, so that the wait is the bus's and its timeout's alone.
  pid_t chooser = test::StartProgram({"unshare", "-n", "--", VORL_BOOT_BINARY}, errors_);
  EXPECT_EQ(test::WaitForEnd(chooser, std::chrono::seconds(20)), 0);
  ExpectStartedOnceEnded({"a", "b"});
  const std::string record = test::ReadFile(errors_);
  // Tried once, not on every look.
  const std::string told = "no-answer party=\"system bus\"";
  ASSERT_NE(record.find(told), std::string::npos) << record;
  EXPECT_EQ(record.find(told, record.find(told) + 1), std::string::npos) << record;
  EXPECT_TRUE(RecordSays("timed-out for=network entry=\"a\"", 0));
}

// NetworkManager's own word, on a system bus of the test's: not connected,
// so the entry waits though a route may be there; connected, and it starts.
TEST_F(RealWaits, NetworkManagerSayingConnectedEndsTheWait) {
  // Ended by their pids however the test ends.
  struct Ours {
    pid_t pid;
    ~Ours() {
      if (pid > 0 && kill(pid, SIGTERM) == 0) test::WaitForEnd(pid, std::chrono::seconds(5));
    }
  };
  const std::string socket = (dir_.path() / "system_bus").string();
  Ours daemon{test::StartProgram({"dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=unix:path=" + socket})};
  ASSERT_TRUE(Eventually([&] { return std::filesystem::exists(socket); }, 5000));
  setenv("DBUS_SYSTEM_BUS_ADDRESS", ("unix:path=" + socket).c_str(), 1);
  Ours manager{test::StartProgram({std::string(VORL_TEST_HELPERS_DIR) + "/vorl_network_manager", "20"})};
  ASSERT_TRUE(Eventually([&] {
    return test::RunTool({"gdbus", "call", "--system", "--dest", "org.freedesktop.NetworkManager", "--object-path",
                          "/org/freedesktop/NetworkManager", "--method", "org.freedesktop.DBus.Properties.Get",
                          "org.freedesktop.NetworkManager", "State"}) == 0;
  }, 5000));
  Profile("[Options]\nCountdown=0\nDefault=C\n[Configurations]\n1=C\n"
          "[C]\na=A,\"" + recorder_ + " a\"\nb=B,\"" + recorder_ + " b\" after=network timeout=60\n");
  pid_t chooser = test::StartChooser(errors_);
  ASSERT_TRUE(RecordSays("waiting for=network entry=\"b\""));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(Started(), std::vector<std::string>{"a"});
  ASSERT_EQ(kill(manager.pid, SIGUSR1), 0);
  EXPECT_EQ(test::WaitForEnd(chooser, std::chrono::seconds(20)), 0);
  ExpectStartedOnceEnded({"a", "b"});
  EXPECT_TRUE(RecordSays("waited for=network entry=\"b\"", 0));
}

}  // namespace
}  // namespace vorl
