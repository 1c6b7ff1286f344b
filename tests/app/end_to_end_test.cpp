// The real program under a real X server: it counts down from 1, starts the
// default configuration and the Common one, sets the pointer map, and ends
// by itself with 0.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <sys/socket.h>
#include <sys/un.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <optional>
#include <iterator>
#include <set>

#include <chrono>
#include <thread>

#include "support/desktop_session.h"
#include "support/eventually.h"
#include "support/window_manager.h"
#include "support/recorder_log.h"
#include "support/temp_dir.h"
#include "support/xvfb.h"

namespace vorl {
namespace {

using test::Eventually;

using test::WaitForEnd;

// The real chooser with `args`, to its end.
int RunToEnd(const std::vector<std::string>& args, std::chrono::seconds limit) {
  return WaitForEnd(test::StartChooser({}, args), limit);
}

// The mapped top-level windows titled "Vorl Boot", with their sizes (no
// window manager lists them here).
std::vector<std::pair<xcb_window_t, xcb_rectangle_t>> MappedWindows(test::X11Look& x) {
  std::vector<std::pair<xcb_window_t, xcb_rectangle_t>> found;
  // Windows can go between the listing and the questions about them; those give no attributes or
  // frame and are skipped.
  for (xcb_window_t w : x.Children(x.root())) {
    auto attributes = x.Attributes(w);
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) continue;
    if (x.Text(w, XCB_ATOM_WM_NAME) != "Vorl Boot") continue;
    if (std::optional<xcb_rectangle_t> frame = x.Frame(w)) found.push_back({w, *frame});
  }
  return found;
}

// Office is the default and Tools the common configuration, so three programs start, in that
// order, and Games, though listed first and named as an argument, does not.
TEST(EndToEnd, CountsDownStartsInOrderSetsTheMouseAndEnds) {
  test::Xvfb server;
  ASSERT_TRUE(server.ok());
  test::TempDir dir;
  auto record = dir.path() / "record.txt";
  const std::string recorder = test::RecorderPath();
  // The inner quotes in Office's first entry hold "two words" together, which the recorder must
  // get as a single argument.
  dir.Write("config/VORL.INI",
            "[Options]\nCountdown=1\nDefault=Office\nCommon=Tools\n"
            "[Configurations]\n1=Games\n2=Office\n3=Tools\n"
            "[Games]\ng=G,\"" + recorder + " games\"\n"
            "[Office]\nSwapMouse=1\na=First,\"" + recorder + " office-1 \"two words\"\"\n"
            "b=Second,\"" + recorder + " office-2\"\n"
            "[Tools]\nt=Tool,\"" + recorder + " tools\"\n");
  test::UseForChooser(dir, server.display());
  unsetenv("XDG_SESSION_TYPE");
  // Button 1 comes first here, so that the 3 at the end shows what SwapMouse=1 did.
  ASSERT_EQ(test::FirstPointerButton(server.display()), 1);

  // Arguments, Qt's own options among them, are not read.
  EXPECT_EQ(RunToEnd({"-display", ":9999", "-platform", "nowhere", "Games"},
                     std::chrono::seconds(60)),
            0);
  // The programs run side by side and may write their records out of order, or after the chooser
  // has ended, hence the wait and the sort.
  auto records = test::InStartOrder(test::WaitForStartRecords(record, 3, std::chrono::seconds(10)));
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].args, (std::vector<std::string>{"office-1", "two words"}));
  EXPECT_EQ(records[1].args, std::vector<std::string>{"office-2"});
  EXPECT_EQ(records[2].args, std::vector<std::string>{"tools"});
  EXPECT_EQ(test::FirstPointerButton(server.display()), 3);
}

// Both windows carry the title "Vorl Boot", so the test tells them apart by width: 366 is the main
// window, anything else the box.
TEST(EndToEnd, BadCountdownShowsTheErrorBoxFirstThenAnInertWindowThatClosesCleanly) {
  test::Xvfb server;
  ASSERT_TRUE(server.ok());
  test::TempDir dir;
  auto record = dir.path() / "record.txt";
  // Default names a configuration with a working entry, so a missing record at the end means that
  // nothing was started, not that there was nothing to start.
  dir.Write("config/VORL.INI", "[Options]\nCountdown=70000\nDefault=A\n[Configurations]\n1=A\n"
                               "[A]\na=A,\"" + test::RecorderPath() + "\"\n");
  test::UseForChooser(dir, server.display());
  test::X11Look x(server.display());
  xcb_connection_t* c = x.get();

  pid_t program = test::StartChooser();
  // The box comes alone; the window is not there yet.
  ASSERT_TRUE(Eventually([&] { return MappedWindows(x).size() == 1; }));
  auto box = MappedWindows(x).front();
  EXPECT_NE(box.second.width, 366);
  // Return presses its OK button (the pointer, and so the focus, is over it).
  xcb_test_fake_input(c, XCB_KEY_PRESS, 36, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  xcb_test_fake_input(c, XCB_KEY_RELEASE, 36, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  xcb_flush(c);
  ASSERT_TRUE(Eventually([&] {
    // Taken once per try, so that the count and the width describe the same moment: the box gone
    // and the main window up.
    auto windows = MappedWindows(x);
    return windows.size() == 1 && windows.front().second.width == 366;
  }));
  // Closing it, as a window manager asks, ends the program and starts nothing.
  xcb_client_message_event_t close{};
  // The form a window manager's close request takes: type WM_PROTOCOLS, format 32, the
  // WM_DELETE_WINDOW atom first and a timestamp second.
  close.response_type = XCB_CLIENT_MESSAGE;
  close.format = 32;
  close.window = MappedWindows(x).front().first;
  close.type = test::InternAtom(c, "WM_PROTOCOLS");
  close.data.data32[0] = test::InternAtom(c, "WM_DELETE_WINDOW");
  close.data.data32[1] = XCB_CURRENT_TIME;
  // With an empty event mask the server sends the event to the client that created the window,
  // whatever that client selected.
  xcb_send_event(c, 0, close.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&close));
  xcb_flush(c);
  EXPECT_EQ(WaitForEnd(program, std::chrono::seconds(20)), 0);
  EXPECT_FALSE(std::filesystem::exists(record));
}

TEST(EndToEnd, TheXServerGoingAwayEndsTheProgramWithoutHanging) {
  test::Xvfb server;
  ASSERT_TRUE(server.ok());
  test::TempDir dir;
  // The long countdown keeps the program on its window until the server is killed.
  dir.Write("config/VORL.INI", "[Options]\nCountdown=600\n[Configurations]\n1=A\n");
  test::UseForChooser(dir, server.display());
  auto errors = dir.path() / "stderr.txt";
  pid_t program = fork();
  if (program == 0) {
    int fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, 2);
    execl(VORL_BOOT_BINARY, VORL_BOOT_BINARY, static_cast<char*>(nullptr));
    // _exit, as the child is a copy of the test process and must not run its exit handlers or go
    // on with the tests.
    _exit(127);
  }
  {
    // The block closes this connection before the server is killed under it.
    test::X11Look x(server.display());
    ASSERT_TRUE(Eventually([&] { return MappedWindows(x).size() == 1; }));
  }
  server.Kill();
  // -1 covers both a program that had to be killed and one ended by a signal, so the program must
  // exit by itself; with which code is left open.
  int status = WaitForEnd(program, std::chrono::seconds(20));
  EXPECT_NE(status, -1) << "still running after its X server went away";
  EXPECT_FALSE(test::ReadFile(errors).empty()) << "no word on standard error";
}

// Bus daemons started for `display`: an auto-launched one keeps its DISPLAY.
std::set<pid_t> BusDaemons(const std::string& display) {
  auto found = test::ProcessesWith({"dbus-daemon", "dbus-launch"}, "DISPLAY=" + display);
  return std::set<pid_t>(found.begin(), found.end());
}

// A login program must come up and start its programs whatever the session
// bus does, and leave no bus daemon of its own behind.
TEST(EndToEnd, ASilentBusOrNoBusNeitherHangsNorLeavesADaemon) {
  test::Xvfb server;
  ASSERT_TRUE(server.ok());
  test::TempDir dir;
  auto record = dir.path() / "record.txt";
  dir.Write("config/VORL.INI", "[Options]\nCountdown=1\nDefault=A\n[Configurations]\n1=A\n"
                               "[A]\na=A,\"" + test::RecorderPath() + " a\"\n");
  test::UseForChooser(dir, server.display());
  // An unset bus address can make a client look for a bus in the runtime directory; this one keeps
  // the user's own bus out of reach.
  setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);

  const std::string socketPath = (dir.path() / "silent-bus").string();
  test::SilentSocket silent(socketPath);
  ASSERT_TRUE(silent.ok());

  struct Case {
    const char* name;
    std::optional<std::string> address;
  };
  for (const Case& c : {Case{"silent", "unix:path=" + socketPath}, Case{"none", std::nullopt}}) {
    SCOPED_TRACE(c.name);
    // Without this the first case's record would satisfy the wait for a record in the second.
    std::filesystem::remove(record);
    if (c.address) setenv("DBUS_SESSION_BUS_ADDRESS", c.address->c_str(), 1);
    else unsetenv("DBUS_SESSION_BUS_ADDRESS");
    // Listed before and after, so that daemons that were there already are not blamed on this run.
    std::set<pid_t> before = BusDaemons(server.display());
    EXPECT_EQ(RunToEnd({}, std::chrono::seconds(30)), 0);
    auto records = test::WaitForStartRecords(record, 1);
    ASSERT_EQ(records.size(), 1u);
    // The started program must get the bus address as the session had it, unset included.
    EXPECT_EQ(records[0].bus, c.address);
    std::set<pid_t> after = BusDaemons(server.display());
    std::vector<pid_t> left;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(left));
    std::string seen;
    for (pid_t pid : left) {
      std::string args = test::ProcFile(pid, "cmdline");
      // cmdline separates the arguments with null bytes.
      std::replace(args.begin(), args.end(), '\0', ' ');
      seen += "\n  " + std::to_string(pid) + ": " + args;
    }
    EXPECT_TRUE(left.empty()) << "bus daemons left behind:" << seen;
    for (pid_t pid : left) kill(pid, SIGTERM);
  }
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

}  // namespace
}  // namespace vorl
