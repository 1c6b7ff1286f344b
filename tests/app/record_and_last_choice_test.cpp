// The real chooser's record of a start on standard error, and RememberLast
// across runs in a temporary XDG_STATE_HOME, under openbox and a real keyboard.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <sstream>
#include <thread>

#include "support/desktop_session.h"
#include "support/eventually.h"
#include "support/recorder_log.h"
#include "support/chooser_desktop.h"
#include "support/temp_dir.h"
#include "support/window_manager.h"
#include "support/xvfb.h"

namespace vorl {
namespace {

namespace fs = std::filesystem;
using test::Eventually;

class RealChooser : public test::ChooserDesktopTest {
 protected:
  void SetUp() override {
    ChooserDesktopTest::SetUp();
    if (HasFatalFailure()) return;
    setenv("XDG_STATE_HOME", (dir_.path() / "state").c_str(), 1);
    unsetenv("XDG_CURRENT_DESKTOP");
    setenv("XDG_SESSION_TYPE", "x11", 1);
  }
  void TearDown() override { unsetenv("XDG_STATE_HOME"); }

  // Runs the chooser to its end, `act` done once its window is there; its
  // standard error.
  std::string Run(const std::function<void()>& act = {}) {
    fs::path errors = dir_.path() / "chooser.err";
    pid_t pid = test::StartChooser(errors);
    if (act) {
      // The window, or with Countdown=0 (which needs none) a box of the start.
      EXPECT_TRUE(Eventually([&] {
        return look_.Find("Vorl Boot") != 0 || look_.Find("Error") != 0 || waitpid(pid, nullptr, WNOHANG) != 0;
      }));
      act();
    }
    EXPECT_EQ(test::WaitForEnd(pid), 0);
    return test::ReadFile(errors);
  }
  std::string Window() { return std::to_string(look_.Find("Vorl Boot")); }
  fs::path Kept() const { return dir_.path() / "state/vorlboot/last"; }
  // What started since the last look.
  std::vector<std::string> Started() {
    std::vector<std::string> args = test::FirstArguments(test::ReadStartRecords(dir_.path() / "record.txt"));
    fs::remove(dir_.path() / "record.txt");
    return args;
  }

  test::X11Look look_{server_.display()};
};

std::string TwoRows(int countdown) {
  const std::string r = test::RecorderPath();
  return "[Options]\nCountdown=" + std::to_string(countdown) + "\nDefault=A\nRememberLast=1\n"
         "[Configurations]\n1=A\n2=B\n[A]\na=A,\"" + r + " a\"\n[B]\nb=B,\"" + r + " b\"\n";
}

// A run that picks another row with the keyboard, then one that lets the
// count run out: the second starts what the first chose.
TEST_F(RealChooser, RememberLastStartsTheConfigurationChosenLastTime) {
  dir_.Write("config/VORL.INI", TwoRows(30));
  std::string said = Run([&] {
    ASSERT_EQ(test::RunTool({"xdotool", "windowactivate", "--sync", Window(), "key", "Down", "Return"}), 0);
  });
  EXPECT_EQ(said.rfind("vorlboot: start configuration=\"B\" by=enter\n", 0), 0u) << said;
  ASSERT_TRUE(Eventually([&] { return !test::ReadStartRecords(dir_.path() / "record.txt").empty(); }));
  EXPECT_EQ(Started(), std::vector<std::string>{"b"});
  EXPECT_EQ(test::ReadFile(Kept()), "B\n");

  dir_.Write("config/VORL.INI", TwoRows(0));
  said = Run();
  EXPECT_EQ(said.rfind("vorlboot: start configuration=\"B\" by=count\n", 0), 0u) << said;
  ASSERT_TRUE(Eventually([&] { return !test::ReadStartRecords(dir_.path() / "record.txt").empty(); }));
  EXPECT_EQ(Started(), std::vector<std::string>{"b"});
}

// Whatever is found in the state file's place counts as nothing kept:
// Default starts, and no file of another is read or written through.
TEST_F(RealChooser, AHostileStateFileIsNoChoiceAndIsNeverWrittenThrough) {
  dir_.Write("config/VORL.INI", TwoRows(0));
  auto theirs = dir_.Write("theirs/last", "B\n");
  std::string random(10 << 20, '\0');
  std::mt19937 bytes(3);
  for (char& c : random) c = static_cast<char>(bytes());
  struct Case {
    const char* name;
    std::function<void()> make;
    bool kept;  // the start is kept in its place afterwards
  };
  for (const Case& c : {
           Case{"a link to another's file", [&] { fs::create_symlink(theirs, Kept()); }, true},
           Case{"ten megabytes of random bytes", [&] { dir_.Write("state/vorlboot/last", random); }, true},
           Case{"a directory", [&] { fs::create_directories(Kept() / "inside"); }, false}}) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_.path() / "state");
    fs::create_directories(Kept().parent_path());
    chmod(Kept().parent_path().c_str(), 0700);
    c.make();
    std::string said = Run();
    ASSERT_TRUE(Eventually([&] { return !test::ReadStartRecords(dir_.path() / "record.txt").empty(); }));
    EXPECT_EQ(Started(), std::vector<std::string>{"a"});
    EXPECT_EQ(test::ReadFile(theirs), "B\n");
    if (c.kept) {
      EXPECT_FALSE(fs::is_symlink(Kept()));
      EXPECT_EQ(test::ReadFile(Kept()), "A\n");
    } else {
      EXPECT_NE(said.find("vorlboot: not-remembered configuration=\"A\" error="), std::string::npos) << said;
    }
  }
}

// The record of a run with starts, a refusal, an entry passed over, the
// mouse setting and Common; and of a run closed without starting: nothing.
TEST_F(RealChooser, TheRecordTellsWhatWasStartedRefusedAndSet) {
  const std::string r = test::RecorderPath();
  dir_.Write("config/VORL.INI",
             "[Options]\nCountdown=0\nDefault=A\nCommon=C\n[Configurations]\n1=A\n"
             "[A]\nSwapMouse=1\na=A,\"" + r + " a\"\nm=M,\"/nonexistent/program\"\nn=NONE\n"
             "[C]\nc=C,\"" + r + " c\"\n");
  std::string said = Run([&] {
    ASSERT_TRUE(Eventually([&] { return look_.Find("Error") != 0; }));
    ASSERT_EQ(test::RunTool({"xdotool", "windowactivate", "--sync", std::to_string(look_.Find("Error")),
                             "key", "Return"}), 0);
  });
  ASSERT_TRUE(Eventually([&] { return test::ReadStartRecords(dir_.path() / "record.txt").size() == 2; }));
  auto records = test::InStartOrder(test::ReadStartRecords(dir_.path() / "record.txt"));
  ASSERT_EQ(records.size(), 2u);
  const std::string expected =
      "vorlboot: start configuration=\"A\" by=count\n"
      "vorlboot: started program=\"" + r + "\" pid=" + std::to_string(records[0].pid) + " unit=none\n"
      "vorlboot: refused program=\"/nonexistent/program\" result=3\n"
      "vorlboot: passed-over entry=\"n\" configuration=\"A\" value=NONE\n"
      "vorlboot: mouse buttons=swapped route=pointer-map\n"
      "vorlboot: common configuration=\"C\"\n"
      "vorlboot: started program=\"" + r + "\" pid=" + std::to_string(records[1].pid) + " unit=none\n";
  EXPECT_EQ(said, expected);

  dir_.Write("config/VORL.INI", "[Options]\nCountdown=600\nDefault=A\n[Configurations]\n1=A\n[A]\na=A,\"" + r + "\"\n");
  said = Run([&] { ASSERT_EQ(test::RunTool({"wmctrl", "-i", "-c", Window()}), 0); });
  EXPECT_EQ(said, "");
}

}  // namespace
}  // namespace vorl
