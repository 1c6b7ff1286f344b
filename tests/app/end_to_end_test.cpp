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

// Waits for the program's end; -1 when it had to be killed.
int WaitForEnd(pid_t pid, std::chrono::seconds limit) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunToEnd(const std::vector<std::string>& args, std::chrono::seconds limit) {
  return WaitForEnd(test::StartProgram(args), limit);
}

// The mapped top-level windows titled "Vorl Boot", with their sizes.
std::vector<std::pair<xcb_window_t, xcb_rectangle_t>> MappedWindows(xcb_connection_t* c) {
  std::vector<std::pair<xcb_window_t, xcb_rectangle_t>> found;
  xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
  if (!tree) return found;
  xcb_window_t* children = xcb_query_tree_children(tree);
  for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
    auto* attrs = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr);
    bool viewable = attrs && attrs->map_state == XCB_MAP_STATE_VIEWABLE;
    free(attrs);
    auto* name = xcb_get_property_reply(
        c, xcb_get_property(c, 0, children[i], XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr);
    bool ours = name && std::string(static_cast<char*>(xcb_get_property_value(name)),
                                    xcb_get_property_value_length(name)) == "Vorl Boot";
    free(name);
    auto* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, children[i]), nullptr);
    if (viewable && ours && geometry) {
      found.push_back({children[i], {geometry->x, geometry->y, geometry->width, geometry->height}});
    }
    free(geometry);
  }
  free(tree);
  return found;
}

TEST(EndToEnd, CountsDownStartsInOrderSetsTheMouseAndEnds) {
  test::Xvfb server;
  ASSERT_TRUE(server.ok());
  test::TempDir dir;
  auto record = dir.path() / "record.txt";
  const std::string recorder = test::RecorderPath();
  dir.Write("config/VORL.INI",
            "[Options]\nCountdown=1\nDefault=Office\nCommon=Tools\n"
            "[Configurations]\n1=Games\n2=Office\n3=Tools\n"
            "[Games]\ng=G,\"" + recorder + " games\"\n"
            "[Office]\nSwapMouse=1\na=First,\"" + recorder + " office-1 \"two words\"\"\n"
            "b=Second,\"" + recorder + " office-2\"\n"
            "[Tools]\nt=Tool,\"" + recorder + " tools\"\n");
  test::UseForChooser(dir, server.display());
  unsetenv("XDG_SESSION_TYPE");
  ASSERT_EQ(test::FirstPointerButton(server.display()), 1);

  // Arguments, Qt's own options among them, are not read.
  EXPECT_EQ(RunToEnd({VORL_BOOT_BINARY, "-display", ":9999", "-platform", "nowhere", "Games"},
                     std::chrono::seconds(60)),
            0);
  auto records = test::InStartOrder(test::WaitForStartRecords(record, 3, std::chrono::seconds(10)));
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].args, (std::vector<std::string>{"office-1", "two words"}));
  EXPECT_EQ(records[1].args, std::vector<std::string>{"office-2"});
  EXPECT_EQ(records[2].args, std::vector<std::string>{"tools"});
  EXPECT_EQ(test::FirstPointerButton(server.display()), 3);
}

TEST(EndToEnd, BadCountdownShowsTheErrorBoxFirstThenAnInertWindowThatClosesCleanly) {
  test::Xvfb server;
  ASSERT_TRUE(server.ok());
  test::TempDir dir;
  auto record = dir.path() / "record.txt";
  dir.Write("config/VORL.INI", "[Options]\nCountdown=70000\nDefault=A\n[Configurations]\n1=A\n"
                               "[A]\na=A,\"" + test::RecorderPath() + "\"\n");
  test::UseForChooser(dir, server.display());
  xcb_connection_t* c = xcb_connect(server.display().c_str(), nullptr);

  pid_t program = test::StartProgram({VORL_BOOT_BINARY});
  // The box comes alone; the window is not there yet.
  ASSERT_TRUE(Eventually([&] { return MappedWindows(c).size() == 1; }));
  auto box = MappedWindows(c).front();
  EXPECT_NE(box.second.width, 366);
  // Return presses its OK button (the pointer, and so the focus, is over it).
  xcb_test_fake_input(c, XCB_KEY_PRESS, 36, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  xcb_test_fake_input(c, XCB_KEY_RELEASE, 36, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  xcb_flush(c);
  ASSERT_TRUE(Eventually([&] {
    auto windows = MappedWindows(c);
    return windows.size() == 1 && windows.front().second.width == 366;
  }));
  // Closing it, as a window manager asks, ends the program and starts nothing.
  xcb_client_message_event_t close{};
  close.response_type = XCB_CLIENT_MESSAGE;
  close.format = 32;
  close.window = MappedWindows(c).front().first;
  close.type = test::InternAtom(c, "WM_PROTOCOLS");
  close.data.data32[0] = test::InternAtom(c, "WM_DELETE_WINDOW");
  close.data.data32[1] = XCB_CURRENT_TIME;
  xcb_send_event(c, 0, close.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&close));
  xcb_flush(c);
  EXPECT_EQ(WaitForEnd(program, std::chrono::seconds(20)), 0);
  EXPECT_FALSE(std::filesystem::exists(record));
  xcb_disconnect(c);
}

TEST(EndToEnd, TheXServerGoingAwayEndsTheProgramWithoutHanging) {
  test::Xvfb server;
  ASSERT_TRUE(server.ok());
  test::TempDir dir;
  dir.Write("config/VORL.INI", "[Options]\nCountdown=600\n[Configurations]\n1=A\n");
  test::UseForChooser(dir, server.display());
  auto errors = dir.path() / "stderr.txt";
  pid_t program = fork();
  if (program == 0) {
    int fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, 2);
    execl(VORL_BOOT_BINARY, VORL_BOOT_BINARY, static_cast<char*>(nullptr));
    _exit(127);
  }
  xcb_connection_t* c = xcb_connect(server.display().c_str(), nullptr);
  ASSERT_TRUE(Eventually([&] { return MappedWindows(c).size() == 1; }));
  xcb_disconnect(c);
  server.Kill();
  int status = WaitForEnd(program, std::chrono::seconds(20));
  EXPECT_NE(status, -1) << "still running after its X server went away";
  EXPECT_FALSE(test::ReadFile(errors).empty()) << "no word on standard error";
}

// Bus daemons started for `display`: an auto-launched one keeps its DISPLAY.
std::set<pid_t> BusDaemons(const std::string& display) {
  std::set<pid_t> found;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream comm(entry.path() / "comm");
    std::string name;
    if (!(comm >> name) || (name != "dbus-daemon" && name != "dbus-launch")) continue;
    std::string env = test::ReadFile(entry.path() / "environ");
    if (env.find(std::string("DISPLAY=") + display + '\0') != std::string::npos) {
      found.insert(std::stoi(entry.path().filename()));
    }
  }
  return found;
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
    std::filesystem::remove(record);
    if (c.address) setenv("DBUS_SESSION_BUS_ADDRESS", c.address->c_str(), 1);
    else unsetenv("DBUS_SESSION_BUS_ADDRESS");
    std::set<pid_t> before = BusDaemons(server.display());
    EXPECT_EQ(RunToEnd({VORL_BOOT_BINARY}, std::chrono::seconds(30)), 0);
    auto records = test::WaitForStartRecords(record, 1);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].bus, c.address);
    std::set<pid_t> after = BusDaemons(server.display());
    std::vector<pid_t> left;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(left));
    std::string seen;
    for (pid_t pid : left) {
      std::string args = test::ReadFile("/proc/" + std::to_string(pid) + "/cmdline");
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
