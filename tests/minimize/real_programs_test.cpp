// Ordinary programs from Debian started minimised under a real window
// manager: plain Xlib and Xt programs that say nothing of who they are, a GTK
// dialog, programs started through scripts, several at once; each ends
// iconic, and a program started meanwhile by someone else stays as it is.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <map>
#include <optional>
#include <thread>

#include "launcher/launcher.h"
#include "platform/ini/real_profile_service.h"
#include "platform/shell/real_shell.h"
#include "support/eventually.h"
#include "support/recording_platform.h"
#include "support/temp_dir.h"
#include "support/window_manager.h"
#include "support/xvfb.h"

namespace vorl {
namespace {

using test::Eventually;

const std::string kHelper = VORL_MINIMIZE_HELPER;

// The managed windows by the instance part of their WM_CLASS.
std::multimap<std::string, xcb_window_t> ManagedByClass(test::X11Look& look) {
  std::multimap<std::string, xcb_window_t> found;
  for (xcb_window_t w : look.Managed()) {
    if (std::string instance = look.Instance(w); !instance.empty()) found.emplace(instance, w);
  }
  return found;
}

class RealPrograms : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.ok());
    server_.UseAsThePlainSession();
    look_.emplace(server_.display());
  }
  void TearDown() override {
    for (pid_t pid : bystanders_) kill(pid, SIGKILL);
    look_.reset();
  }
  // Started by someone else while ours start.
  void StartBystander(const char* program) {
    pid_t pid = fork();
    if (pid == 0) {
      execlp(program, program, static_cast<char*>(nullptr));
      _exit(127);
    }
    bystanders_.push_back(pid);
  }
  std::filesystem::path Script(const std::string& name, const std::string& text) {
    auto path = dir_.Write(name, text);
    chmod(path.c_str(), 0755);
    return path;
  }
  // WM_STATE of the one window of `cls` once it has one and it has settled:
  // 1 normal, 3 iconic.
  int SettledState(const std::string& cls, bool expectIconic = true) {
    test::X11Look& look = *look_;
    xcb_window_t w = 0;
    if (!Eventually([&] {
          auto found = ManagedByClass(look);
          auto it = found.find(cls);
          return it != found.end() && (w = it->second) != 0 && look.State(w) != 0;
        }, 20000)) {
      return 0;
    }
    if (expectIconic) Eventually([&] { return look.State(w) == 3; }, 10000);
    // Still so a while later: not mapped again.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    return look.State(w);
  }

  test::Xvfb server_;
  test::TempDir dir_;
  std::optional<test::X11Look> look_;
  std::vector<pid_t> bystanders_;
};

struct Start {
  std::string program, parameters;
};
struct ProgramsCase {
  const char* name;
  std::vector<Start> starts;
  std::vector<std::string> iconic;  // WM_CLASS instances that must end iconic
};
void PrintTo(const ProgramsCase& c, std::ostream* os) { *os << c.name; }

using WindowManagerKind = test::WindowManager::Kind;

class Minimized : public RealPrograms,
                  public testing::WithParamInterface<std::tuple<WindowManagerKind, ProgramsCase>> {};

TEST_P(Minimized, EveryStartedWindowEndsIconicAndTheBystanderNormal) {
  const ProgramsCase& c = std::get<1>(GetParam());
  test::WindowManager wm(server_.display(), std::get<0>(GetParam()));
  ASSERT_TRUE(wm.ok());
  Script("exec-xeyes", "#!/bin/sh\nexec xeyes\n");
  Script("fork-xclock", "#!/bin/sh\nxclock &\n");  // ends at once: xclock is nobody's child of ours
  {
    RealShell shell(kHelper, 30000);
    for (const Start& s : c.starts) {
      std::string program = s.program.rfind("./", 0) == 0 ? (dir_.path() / s.program.substr(2)).string() : s.program;
      ASSERT_EQ(shell.ShellExecute(program, s.parameters.empty() ? std::nullopt : std::optional(s.parameters),
                                   SW_SHOWMINIMIZED), 33);
    }
    StartBystander("xlogo");
  }
  for (const std::string& cls : c.iconic) EXPECT_EQ(SettledState(cls), 3) << cls;
  EXPECT_EQ(SettledState("xlogo", false), 1) << "the bystander was touched";
}

INSTANTIATE_TEST_SUITE_P(Cases, Minimized, testing::Combine(
    testing::Values(WindowManagerKind::Openbox, WindowManagerKind::Xfwm4), testing::Values(
    ProgramsCase{"Xterm", {{"xterm", ""}}, {"xterm"}},
    ProgramsCase{"XeyesThatSaysNothingOfItself", {{"xeyes", ""}}, {"xeyes"}},
    ProgramsCase{"GtkDialog", {{"zenity", "--entry --text=minimised"}}, {"zenity"}},
    ProgramsCase{"FourAtOnce", {{"xterm", ""}, {"xeyes", ""}, {"xclock", ""}, {"zenity", "--entry"}},
                 {"xterm", "xeyes", "xclock", "zenity"}},
    ProgramsCase{"ThroughAScriptThatExecs", {{"./exec-xeyes", ""}}, {"xeyes"}},
    ProgramsCase{"ThroughAScriptThatForksAndEnds", {{"./fork-xclock", ""}}, {"xclock"}})),
    [](const auto& info) {
      return std::string(std::get<0>(info.param) == WindowManagerKind::Openbox ? "Openbox_" : "Xfwm4_") +
             std::get<1>(info.param).name;
    });

// A program that asks a question at its first start (vlc): the dialog,
// transient for the window taken, goes iconic with it. xfwm4 would show it
// on its own.
// Asked at once, while the window may still be shown, and asked once it is iconic.
class WithAQuestion : public RealPrograms,
                      public testing::WithParamInterface<std::tuple<WindowManagerKind, const char*>> {};

TEST_P(WithAQuestion, TheDialogOfTheMinimisedWindowIsNotLeftOnScreen) {
  test::WindowManager wm(server_.display(), std::get<0>(GetParam()));
  ASSERT_TRUE(wm.ok());
  {
    RealShell shell(kHelper, 30000);
    ASSERT_EQ(shell.ShellExecute(std::string(VORL_TEST_HELPERS_DIR) + "/vorl_window",
                                 std::string("asking ") + std::get<1>(GetParam()), SW_SHOWMINIMIZED), 33);
  }
  test::X11Look& look = *look_;
  xcb_window_t main = 0, question = 0;
  ASSERT_TRUE(Eventually([&] {
    return (main = look.Find("asking")) != 0 && (question = look.Find("asking-question")) != 0;
  }, 20000));
  EXPECT_TRUE(Eventually([&] { return look.State(main) == 3 && look.State(question) == 3; }, 10000))
      << "the window " << look.State(main) << ", its question " << look.State(question);
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  EXPECT_EQ(look.State(question), 3) << "shown again";
}

INSTANTIATE_TEST_SUITE_P(Managers, WithAQuestion,
                         testing::Combine(testing::Values(WindowManagerKind::Openbox, WindowManagerKind::Xfwm4,
                                                          WindowManagerKind::Marco),
                                          testing::Values("--question", "--question-later")),
                         [](const auto& info) {
                           return test::WindowManagerName(std::get<0>(info.param)) +
                                  (std::string(std::get<1>(info.param)) == "--question" ? "_AtOnce" : "_Later");
                         });

// The Common configuration's programs start minimised too.
TEST_F(RealPrograms, TheCommonConfigurationsProgramsToo) {
  test::WindowManager wm(server_.display());
  ASSERT_TRUE(wm.ok());
  RealProfileService service;
  TIniFile ini(service, dir_.Write("VORL.INI", "[Options]\nStartMinimized=1\nCommon=Tools\n"
                                                "[Work]\nt=T,\"xterm\"\n[Tools]\nc=C,\"xclock\"\n").string());
  ProgramState state;
  test::CallLog log;
  test::RecordingMouse mouse(log);
  test::RecordingDialogs dialogs(log);
  {
    RealShell shell(kHelper, 30000);
    Launcher launcher(ini, state, shell, mouse, dialogs);
    state.Selected = "Work";
    launcher.RunConfiguration();
    launcher.ApplySwapMouse();
    launcher.RunCommonConfiguration();
  }
  EXPECT_EQ(SettledState("xterm"), 3);
  EXPECT_EQ(SettledState("xclock"), 3);
  EXPECT_EQ(log, test::CallLog{"mouse normal"});
}

// Once is not enough: the request can be lost, so it must be checked and made again.
TEST_F(RealPrograms, OneXtermTwentyTimesOverEndsIconicEveryTime) {
  test::WindowManager wm(server_.display());
  ASSERT_TRUE(wm.ok());
  int iconic = 0;
  std::string missed;
  for (int run = 0; run < 20; ++run) {
    {
      RealShell shell(kHelper, 30000);
      ASSERT_EQ(shell.ShellExecute("xterm", std::nullopt, SW_SHOWMINIMIZED), 33);
    }
    int settled = SettledState("xterm");
    if (settled != 3) missed += " run " + std::to_string(run) + " ended in state " + std::to_string(settled) + ";";
    iconic += settled == 3;
    for (auto [cls, w] : ManagedByClass(*look_)) {
      if (cls == "xterm") xcb_kill_client(look_->get(), w);
    }
    xcb_flush(look_->get());
    Eventually([&] { return ManagedByClass(*look_).count("xterm") == 0; });
  }
  EXPECT_EQ(iconic, 20) << missed << " (1 normal, 0 no window managed within 20 s)";
}

}  // namespace
}  // namespace vorl
