// The real chooser at login, with what a login meets: two choosers started
// at once, several displays, a session bus that goes away, several monitors.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "support/desktop_session.h"
#include "support/eventually.h"
#include "support/recorder_log.h"
#include "support/temp_dir.h"
#include "support/window_manager.h"
#include "support/xvfb.h"

namespace vorl {
namespace {

using test::Eventually;

using test::StartChooser;
using test::WaitForEnd;

using test::UseRuntimeDir;

const std::string kAlreadyRunning = "vorlboot: one is already running for this user and display";

std::string OneProgramAndCommon() {
  return "[Options]\nCountdown=0\nDefault=A\nCommon=C\n[Configurations]\n1=A\n"
         "[A]\nSwapMouse=1\na=A,\"" + test::RecorderPath() + " a\"\n"
         "[C]\nc=C,\"" + test::RecorderPath() + " c\"\n";
}

// Twenty times two choosers started in the same instant: one set of
// programs each time, and the second says why it started nothing. The count
// of a second keeps the first running while the second, however slowly it
// comes up, asks.
TEST(Login, TwoChoosersAtOnceStartOneSetOfPrograms) {
  test::Xvfb server;
  ASSERT_TRUE(server.ok());
  test::TempDir dir;
  std::string profile = OneProgramAndCommon();
  profile.replace(profile.find("Countdown=0"), 11, "Countdown=1");
  dir.Write("config/VORL.INI", profile);
  test::UseForChooser(dir, server.display());
  UseRuntimeDir(dir);
  auto record = dir.path() / "record.txt";
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::filesystem::remove(record);
    auto errorsA = dir.path() / "a.err", errorsB = dir.path() / "b.err";
    pid_t a = StartChooser(errorsA), b = StartChooser(errorsB);
    EXPECT_EQ(WaitForEnd(a), 0);
    EXPECT_EQ(WaitForEnd(b), 0);
    auto records = test::WaitForStartRecords(record, 2, std::chrono::seconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(test::ReadStartRecords(record).size(), 2u);
    std::string said = test::ReadFile(errorsA) + test::ReadFile(errorsB);
    std::size_t first = said.find(kAlreadyRunning);
    ASSERT_NE(first, std::string::npos) << said;
    EXPECT_EQ(said.find(kAlreadyRunning, first + 1), std::string::npos) << said;
  }
}

// Two choosers, the second's DISPLAY spelt otherwise, with no runtime folder
// that can be written and /tmp holding another user's leftovers: still one
// set of programs.
TEST(Login, TwoChoosersOnOneDisplayHoweverSpeltAndWhateverIsLeftInTmpStartOneSet) {
  test::Xvfb server;
  ASSERT_TRUE(server.ok());
  test::TempDir dir;
  std::string profile = OneProgramAndCommon();
  profile.replace(profile.find("Countdown=0"), 11, "Countdown=1");
  dir.Write("config/VORL.INI", profile);
  test::UseForChooser(dir, server.display());
  // A runtime folder we may not write, as a broken login leaves it.
  const auto runtime = dir.path() / "runtime";
  std::filesystem::create_directories(runtime);
  chmod(runtime.c_str(), 0500);
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  // What another user made first where an earlier claim fell back to.
  const std::string leftover = "/tmp/vorlboot-" + std::to_string(getuid());
  const bool madeLeftover = getuid() == 0 && mkdir(leftover.c_str(), 0755) == 0 && chown(leftover.c_str(), 65534, 65534) == 0;
  const std::string number = server.display().substr(1);
  auto record = dir.path() / "record.txt";
  for (const std::string& other : {"unix/:" + number, ":" + number + ".0", ":0" + number}) {
    SCOPED_TRACE(other);
    std::filesystem::remove(record);
    auto errorsA = dir.path() / "a.err", errorsB = dir.path() / "b.err";
    pid_t a = StartChooser(errorsA);
    setenv("DISPLAY", other.c_str(), 1);
    pid_t b = StartChooser(errorsB);
    setenv("DISPLAY", server.display().c_str(), 1);
    EXPECT_EQ(WaitForEnd(a), 0);
    EXPECT_EQ(WaitForEnd(b), 0);
    test::WaitForStartRecords(record, 2, std::chrono::seconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(test::ReadStartRecords(record).size(), 2u);
    std::string said = test::ReadFile(errorsA) + test::ReadFile(errorsB);
    EXPECT_NE(said.find(kAlreadyRunning), std::string::npos) << said;
    EXPECT_EQ(said.find("no-claim"), std::string::npos) << said;
  }
  if (madeLeftover) rmdir(leftover.c_str());
  chmod(runtime.c_str(), 0700);
}

// With Countdown=0 there is no choice to make: the programs, the mouse
// setting and Common start without a window ever being made. With a count,
// the same watch sees the window, so that it would have seen one here.
TEST(Login, ALoginWithNoChoiceToMakeMakesNoWindow) {
  test::Xvfb server;
  ASSERT_TRUE(server.ok());
  test::WindowManager wm(server.display());
  ASSERT_TRUE(wm.ok());
  test::TempDir dir;
  test::UseForChooser(dir, server.display());
  UseRuntimeDir(dir);
  test::X11Look watch(server.display());
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(watch.get(), watch.root(), XCB_CW_EVENT_MASK, &mask);
  xcb_flush(watch.get());
  // The windows made on the screen since the last look, past the claim's 1x1 one.
  auto windowsMade = [&] {
    free(xcb_get_input_focus_reply(watch.get(), xcb_get_input_focus(watch.get()), nullptr));
    int made = 0;
    while (xcb_generic_event_t* e = xcb_poll_for_event(watch.get())) {
      if ((e->response_type & 0x7f) == XCB_CREATE_NOTIFY) {
        auto* c = reinterpret_cast<xcb_create_notify_event_t*>(e);
        if (c->width > 1 || c->height > 1) ++made;
      }
      free(e);
    }
    return made;
  };
  auto record = dir.path() / "record.txt";
  for (const char* countdown : {"Countdown=0", "Countdown=1"}) {
    SCOPED_TRACE(countdown);
    std::filesystem::remove(record);
    std::string profile = OneProgramAndCommon();
    profile.replace(profile.find("Countdown=0"), 11, countdown);
    dir.Write("config/VORL.INI", profile);
    windowsMade();
    auto errors = dir.path() / "chooser.err";
    EXPECT_EQ(WaitForEnd(StartChooser(errors)), 0);
    EXPECT_EQ(test::FirstArguments(test::InStartOrder(test::WaitForStartRecords(record, 2))),
              (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(test::FirstPointerButton(server.display()), 3);
    if (std::string(countdown) == "Countdown=0") {
      EXPECT_EQ(windowsMade(), 0);
    } else {
      EXPECT_GT(windowsMade(), 0);
    }
    test::RunTool({"xmodmap", "-display", server.display(), "-e", "pointer = default"});
  }
}

// Asking a program for help or its version starts nothing, shows no window
// and ends with 0; without any display the chooser says so and ends with 1.
TEST(Login, HelpVersionAndNoDisplayStartNothing) {
  test::Xvfb server;
  ASSERT_TRUE(server.ok());
  test::TempDir dir;
  test::UseForChooser(dir, server.display());
  UseRuntimeDir(dir);
  dir.Write("config/VORL.INI", OneProgramAndCommon());
  const std::filesystem::path bin = std::filesystem::path(VORL_BOOT_BINARY).parent_path();
  const auto out = dir.path() / "out.txt", err = dir.path() / "err.txt";
  auto run = [&](const std::string& command) {
    return test::RunTool({"sh", "-c", command + " >\"$0\" 2>\"$1\"", out.string(), err.string()});
  };
  for (const std::string& program : {std::string(VORL_BOOT_BINARY), (bin / "vorlcheck").string(),
                                    std::string(VORL_AUTOSTART_BINARY)}) {
    const std::string name = std::filesystem::path(program).filename();
    EXPECT_EQ(run("'" + program + "' --version"), 0) << name;
    EXPECT_EQ(test::ReadFile(out), name + " 0.1.0\n");
    EXPECT_EQ(run("'" + program + "' --help"), 0) << name;
    EXPECT_EQ(test::ReadFile(out).rfind("usage: " + name, 0), 0u) << test::ReadFile(out);
    EXPECT_EQ(test::ReadFile(err), "") << name;
  }
  EXPECT_EQ(run("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" + std::string(VORL_BOOT_BINARY) + "'"), 1);
  EXPECT_EQ(test::ReadFile(err), "vorlboot: no display: neither DISPLAY nor WAYLAND_DISPLAY is set; nothing was started\n");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "record.txt"));
}

// Help and vorlcheck's report come in the language the environment names,
// LC_ALL first; names, keys and the start record's lines stay as written.
TEST(Login, HelpAndTheReportSpeakTheUsersLanguage) {
  test::TempDir dir;
  dir.Write("VORL.INI", "[Options]\nDefault=Travail\n[Configurations]\n1=Travail\n"
                        "[Travail]\nProgram1=Editor,\"/opt/nowhere/editor --new\"\n");
  const std::string profile = (dir.path() / "VORL.INI").string();
  const std::string check = (std::filesystem::path(VORL_BOOT_BINARY).parent_path() / "vorlcheck").string();
  const auto out = dir.path() / "out.txt";
  auto said = [&](const std::string& language, const std::string& command) {
    test::RunTool({"sh", "-c", "env -u LC_ALL -u LC_MESSAGES -u LANGUAGE " + language + " " + command + " >\"$0\"",
                   out.string()});
    return test::ReadFile(out);
  };
  EXPECT_EQ(said("LANG=de_DE.UTF-8", "'" + std::string(VORL_BOOT_BINARY) + "' --help").rfind("Aufruf: vorlboot\n", 0), 0u);
  EXPECT_EQ(said("LANG=fr_FR.UTF-8", check + " --help").rfind("utilisation\u00a0: vorlcheck [--plan] [PROFIL]\n", 0), 0u);
  EXPECT_EQ(said("LANG=fr_FR.UTF-8 LC_ALL=C", check + " --help").rfind("usage: vorlcheck", 0), 0u);

  const std::string french = said("LANG=fr_FR.UTF-8", check + " " + profile);
  for (const std::string& line : {"Profil\u00a0: " + profile + "\n", std::string("Lignes\u00a0:\n  1. Travail   <- en surbrillance\n"),
                                  std::string("Configuration \"Travail\" (par défaut), boutons de la souris normaux\u00a0:\n"),
                                  std::string("  Program1: /opt/nowhere/editor --new\n"),
                                  std::string("    résultat 3 (dossier introuvable)\u00a0; boîte d’erreur\u00a0:\n"),
                                  std::string("      | Erreur 3 lors du lancement \n"),
                                  std::string("Un démarrage afficherait une boîte d’erreur.\n")}) {
    EXPECT_NE(french.find(line), std::string::npos) << line << "\n" << french;
  }
  const std::string english = said("LANG=C", check + " " + profile);
  EXPECT_NE(english.find("    result 3 (folder not found); error box:\n"), std::string::npos) << english;

  const std::string plan = said("LANG=C", check + " --plan " + profile);
  EXPECT_NE(plan.find("/opt/nowhere/editor"), std::string::npos) << plan;
  EXPECT_EQ(said("LANG=ar_EG.UTF-8", check + " --plan " + profile), plan);
}

TEST(Login, ChoosersOnTwoDisplaysEachRunAndAKilledOneBlocksNothing) {
  test::Xvfb first, second;
  ASSERT_TRUE(first.ok() && second.ok());
  test::TempDir dir;
  dir.Write("config/VORL.INI", OneProgramAndCommon());
  test::UseForChooser(dir, first.display());
  UseRuntimeDir(dir);
  auto record = dir.path() / "record.txt";

  // One that counts for long on the first display, killed as a crash would end it.
  dir.Write("long/VORL.INI", "[Options]\nCountdown=600\n");
  setenv("XDG_CONFIG_HOME", (dir.path() / "long").c_str(), 1);
  pid_t stuck = StartChooser(dir.path() / "stuck.err");
  xcb_connection_t* c = xcb_connect(first.display().c_str(), nullptr);
  ASSERT_TRUE(Eventually([&] { return test::RunTool({"xdotool", "search", "--name", "^Vorl Boot$"}) == 0; }));
  xcb_disconnect(c);

  // Meanwhile one on the second display runs as if alone.
  setenv("XDG_CONFIG_HOME", (dir.path() / "config").c_str(), 1);
  setenv("DISPLAY", second.display().c_str(), 1);
  EXPECT_EQ(WaitForEnd(StartChooser(dir.path() / "second.err")), 0);
  EXPECT_EQ(test::WaitForStartRecords(record, 2, std::chrono::seconds(10)).size(), 2u);
  EXPECT_EQ(test::ReadFile(dir.path() / "second.err").find(kAlreadyRunning), std::string::npos);

  kill(stuck, SIGKILL);
  waitpid(stuck, nullptr, 0);
  std::filesystem::remove(record);
  setenv("DISPLAY", first.display().c_str(), 1);
  EXPECT_EQ(WaitForEnd(StartChooser(dir.path() / "next.err")), 0);
  EXPECT_EQ(test::WaitForStartRecords(record, 2, std::chrono::seconds(10)).size(), 2u);
  EXPECT_EQ(test::FirstPointerButton(first.display()), 3);
}

// What the autostart entry runs: the chooser for a user with a profile of
// their own or the system's, and nothing at all for a user with none.
TEST(Login, TheAutostartProgramRunsTheChooserOnlyWhereAProfileIs) {
  test::Xvfb server;
  ASSERT_TRUE(server.ok());
  test::TempDir dir;
  test::UseForChooser(dir, server.display());
  UseRuntimeDir(dir);
  auto record = dir.path() / "record.txt";
  struct Case {
    const char* name;
    const char* profile;  // where VORL.INI is written, or a directory made
    bool directory;
    std::size_t starts;
    bool tooLarge = false;  // over the size cap: there, but no profile to read
  };
  for (const Case& c : {Case{"own", "config", false, 2}, Case{"system's", "none", false, 2},
                        Case{"none", nullptr, false, 0}, Case{"a directory", "config", true, 0},
                        Case{"system's, too large to read", "none", false, 0, true}}) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dir.path() / "config");
    std::filesystem::remove_all(dir.path() / "none");
    std::filesystem::remove(record);
    if (c.profile && c.directory) {
      std::filesystem::create_directories(dir.path() / c.profile / "VORL.INI");
    } else if (c.profile) {
      auto written = dir.Write(std::string(c.profile) + "/VORL.INI", OneProgramAndCommon());
      if (c.tooLarge) {
        ASSERT_EQ(truncate(written.c_str(), off_t{100} << 30), 0);  // sparse
      }
    }
    auto errors = dir.path() / "autostart.err";
    pid_t pid = test::StartProgram({VORL_AUTOSTART_BINARY}, errors);
    EXPECT_EQ(WaitForEnd(pid), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(c.starts ? 0 : 300));
    EXPECT_EQ(test::WaitForStartRecords(record, c.starts, std::chrono::seconds(10)).size(), c.starts);
    // Nothing is said where nothing is started.
    std::string said = test::ReadFile(errors);
    if (c.starts) {
      EXPECT_EQ(said.rfind("vorlboot: start configuration=\"A\" by=count\n", 0), 0u) << said;
    } else {
      EXPECT_EQ(said, "");
    }
  }
}

// A profile that cannot be read is passed over with one line, not in silence.
TEST(Login, AProfilePassedOverIsNamedOnceOnStandardError) {
  test::Xvfb server;
  ASSERT_TRUE(server.ok());
  test::TempDir dir;
  test::UseForChooser(dir, server.display());
  UseRuntimeDir(dir);
  auto huge = dir.Write("config/VORL.INI", "[Options]\n");
  ASSERT_EQ(truncate(huge.c_str(), off_t{100} << 30), 0);  // sparse: nothing is written
  dir.Write("none/VORL.INI", OneProgramAndCommon());
  auto errors = dir.path() / "chooser.err";
  EXPECT_EQ(WaitForEnd(StartChooser(errors)), 0);
  EXPECT_EQ(test::WaitForStartRecords(dir.path() / "record.txt", 2).size(), 2u);
  const std::string line = "vorlboot: passed over the profile " + huge.string() +
                           ": larger than 64 MiB, the most a profile may be\n";
  std::string said = test::ReadFile(errors);
  EXPECT_EQ(said.rfind(line, 0), 0u) << said;
  EXPECT_EQ(said.find(line, 1), std::string::npos) << said;
}

// A real bus daemon killed while a launch box is open: after the box the
// rest of the configuration, the mouse setting and Common all start.
TEST(Login, TheBusGoingAwayWhileABoxIsOpenLosesNothing) {
  test::Xvfb server;
  ASSERT_TRUE(server.ok());
  test::WindowManager wm(server.display());
  ASSERT_TRUE(wm.ok());
  test::TempDir dir;
  dir.Write("config/VORL.INI",
            "[Options]\nCountdown=0\nDefault=A\nCommon=C\n[Configurations]\n1=A\n"
            "[A]\nSwapMouse=1\na=A,\"" + test::RecorderPath() + " a\"\n"
            "m=Missing,\"/nonexistent/program\"\nb=B,\"" + test::RecorderPath() + " b\"\n"
            "[C]\nc=C,\"" + test::RecorderPath() + " c\"\n");
  test::UseForChooser(dir, server.display());
  UseRuntimeDir(dir);
  test::PrivateSessionBus bus(dir);
  ASSERT_TRUE(bus.ok());

  pid_t chooser = StartChooser(dir.path() / "chooser.err");
  test::X11Look look(server.display());
  ASSERT_TRUE(Eventually([&] { return look.Find("Error") != 0; }));
  bus.Kill();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_EQ(waitpid(chooser, nullptr, WNOHANG), 0)
      << "the chooser ended with the bus: " << test::ReadFile(dir.path() / "chooser.err");
  xcb_window_t box = look.Find("Error");
  ASSERT_NE(box, 0u) << test::ReadFile(dir.path() / "chooser.err");
  // The window manager gives the new box the focus; Return presses its OK.
  ASSERT_EQ(test::RunTool({"xdotool", "key", "Return"}), 0);

  EXPECT_EQ(WaitForEnd(chooser), 0);
  auto records = test::InStartOrder(test::WaitForStartRecords(dir.path() / "record.txt", 3));
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].args, std::vector<std::string>{"a"});
  EXPECT_EQ(records[1].args, std::vector<std::string>{"b"});
  EXPECT_EQ(records[2].args, std::vector<std::string>{"c"});
  EXPECT_EQ(test::FirstPointerButton(server.display()), 3);
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

struct Rect {
  int x, y, w, h;
  bool Holds(const Rect& r) const { return r.x >= x && r.y >= y && r.x + r.w <= x + w && r.y + r.h <= y + h; }
};

struct MonitorCase {
  const char* name;
  std::vector<std::pair<std::string, Rect>> monitors;  // a name with '*' is the primary
  std::pair<int, int> pointer;
  int expected;  // the monitor the window is centred on
};
void PrintTo(const MonitorCase& c, std::ostream* os) { *os << c.name; }

class Monitors : public testing::TestWithParam<MonitorCase> {};

TEST_P(Monitors, TheWholeFrameIsCentredOnTheChosenMonitor) {
  const auto& c = GetParam();
  test::Xvfb server("2560x2048x24");
  ASSERT_TRUE(server.ok());
  test::WindowManager wm(server.display());
  ASSERT_TRUE(wm.ok());
  test::TempDir dir;
  dir.Write("config/VORL.INI", "[Options]\nCountdown=600\n");
  test::UseForChooser(dir, server.display());
  UseRuntimeDir(dir);
  for (std::size_t i = 0; i < c.monitors.size(); ++i) {
    const auto& [name, r] = c.monitors[i];
    std::string geometry = std::to_string(r.w) + "/338x" + std::to_string(r.h) + "/270+" + std::to_string(r.x) +
                           "+" + std::to_string(r.y);
    ASSERT_EQ(test::RunTool({"xrandr", "--setmonitor", name, geometry, i == 0 ? "screen" : "none"}), 0);
  }
  ASSERT_EQ(test::RunTool({"xdotool", "mousemove", std::to_string(c.pointer.first),
                           std::to_string(c.pointer.second)}), 0);

  pid_t chooser = StartChooser(dir.path() / "chooser.err");
  test::X11Look look(server.display());
  const Rect monitor = c.monitors[c.expected].second;
  Rect frame{};
  // Placed once the frame is known; the last place is the one that counts.
  bool centred = Eventually([&] {
    xcb_window_t w = look.Find("Vorl Boot");
    if (!w) return false;
    std::optional<xcb_rectangle_t> f = look.Frame(w);
    if (!f) return false;
    frame = {f->x, f->y, f->width, f->height};
    int dx = (frame.x + frame.w / 2) - (monitor.x + monitor.w / 2);
    int dy = (frame.y + frame.h / 2) - (monitor.y + monitor.h / 2);
    return monitor.Holds(frame) && std::abs(dx) <= 1 && std::abs(dy) <= 1;
  });
  EXPECT_TRUE(centred) << "frame at " << frame.x << "," << frame.y << " " << frame.w << "x" << frame.h;
  kill(chooser, SIGTERM);
  waitpid(chooser, nullptr, 0);
}

const Rect kLeft{0, 0, 1280, 1024}, kRight{1280, 0, 1280, 1024};
const Rect kTop{0, 0, 1280, 1024}, kBottom{0, 1024, 1280, 1024};
INSTANTIATE_TEST_SUITE_P(Cases, Monitors, testing::Values(
    MonitorCase{"One", {{"*M", {0, 0, 2560, 2048}}}, {10, 10}, 0},
    MonitorCase{"SideBySideLeftPrimary", {{"*L", kLeft}, {"R", kRight}}, {2000, 500}, 0},
    MonitorCase{"SideBySideRightPrimary", {{"L", kLeft}, {"*R", kRight}}, {10, 10}, 1},
    MonitorCase{"StackedBottomPrimary", {{"T", kTop}, {"*B", kBottom}}, {10, 10}, 1},
    MonitorCase{"StackedTopPrimary", {{"*T", kTop}, {"B", kBottom}}, {10, 1500}, 0},
    MonitorCase{"NoPrimaryThePointersMonitor", {{"L", kLeft}, {"R", kRight}}, {2000, 500}, 1}));

}  // namespace
}  // namespace vorl
