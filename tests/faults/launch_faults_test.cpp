// The faults a login program meets when it starts programs.
#include <dirent.h>
#include <fcntl.h>
#include <glib.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include "launcher/launcher.h"
#include "platform/ini/real_profile_service.h"
#include "platform/shell/real_shell.h"
#include "support/process.h"
#include "support/recorder_log.h"
#include "support/recording_platform.h"
#include "support/temp_dir.h"

namespace vorl {
namespace {

using test::RecorderPath;

using test::OpenDescriptorCount;
using test::OwnChildren;

// Children are collected by the GLib sources on the default context, not by waiting for them here,
// so that context has to be run. The loop gives up after 3000 rounds of about a millisecond;
// callers check OwnChildren() afterwards.
void ReapThroughEventLoop() {
  for (int i = 0; i < 3000 && !OwnChildren().empty(); ++i) {
    while (g_main_context_iteration(nullptr, FALSE)) {}
    usleep(1000);
  }
}

bool Alive(pid_t pid) { return !test::Ended(pid); }

TEST(LaunchFaults, TwoHundredEntriesLeaveNothingBehindAndStartOnceInOrder) {
  test::TempDir dir;
  auto record = dir.path() / "record.txt";
  // Started programs inherit this variable and write their records to the file it names, so it
  // must be set before the first start.
  setenv("VORL_RECORD_FILE", record.c_str(), 1);
  std::string profile = "[Many]\n";
  for (int i = 0; i < 200; ++i) {
    profile += "e" + std::to_string(i) + "=E,\"" + RecorderPath() + " " + std::to_string(i) + "\"\n";
  }
  RealProfileService service;
  TIniFile ini(service, dir.Write("VORL.INI", profile).string());
  ProgramState state;
  RealShell shell;
  test::CallLog log;
  test::RecordingMouse mouse(log);
  test::RecordingDialogs dialogs(log);
  Launcher launcher(ini, state, shell, mouse, dialogs);

  auto run = [&] {
    state.Selected = "Many";
    launcher.RunConfiguration();
    ReapThroughEventLoop();
  };
  run();  // the first run sets up what stays for the process's life
  // Taken after the first run, so that what is set up once does not count as a leak in the second.
  int fds = OpenDescriptorCount();
  std::size_t heap = mallinfo2().uordblks;
  run();
  EXPECT_EQ(OpenDescriptorCount(), fds);
  EXPECT_TRUE(OwnChildren().empty()) << "children left unreaped";
  // 64 KiB over 200 starts leaves about 327 bytes a start, so even a small block kept for each one
  // would go over.
  EXPECT_LT(mallinfo2().uordblks, heap + 64 * 1024);
  EXPECT_TRUE(log.empty());

  auto records = test::InStartOrder(test::WaitForStartRecords(record, 400));
  ASSERT_EQ(records.size(), 400u);
  for (int i = 0; i < 400; ++i) {
    // The two runs make 400 records, and the second begins again at "0": record 200 must carry 200
    // % 200 = 0. The size is asserted first because the loop indexes up to 399.
    ASSERT_EQ(records[i].args, std::vector<std::string>{std::to_string(i % 200)}) << "start " << i;
  }
}

// Forwards to the real shell and notes each start in the log the mouse writes to.
class LoggedShell : public Shell {
 public:
  LoggedShell(Shell& real, test::CallLog& log) : real_(real), log_(log) {}
  std::uint16_t ShellExecute(const std::string& program, const std::optional<std::string>& parameters,
                             int showMode) override {
    std::uint16_t result = real_.ShellExecute(program, parameters, showMode);
    // Noted after the real call so that its result can be included, as in "open 7 33". Sharing the
    // mouse's log is what makes the order between starts and mouse comparable.
    log_.push_back("open " + parameters.value_or("") + " " + std::to_string(result));
    return result;
  }

 private:
  Shell& real_;
  test::CallLog& log_;
};

// Programs that go on running cost the chooser no descriptor: with far fewer
// descriptors than programs, all start, in order, then the mouse and Common.
TEST(LaunchFaults, FifteenHundredRunningProgramsUnderAFewDescriptors) {
  // Lowers the hard limit along with the soft one, and it stays lowered for the rest of this
  // process. Holding one descriptor per running program would run out long before 1500.
  rlimit few{256, 256};
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &few), 0);
  test::TempDir dir;
  auto record = dir.path() / "record.txt";
  setenv("VORL_RECORD_FILE", record.c_str(), 1);
  setenv("VORL_RECORD_LINGER_MS", "60000", 1);
  const int kPrograms = 1500;
  std::string profile = "[Options]\nCommon=Tail\n[Many]\nSwapMouse=1\n";
  for (int i = 1; i <= kPrograms; ++i) {
    profile += "e" + std::to_string(i) + "=E,\"" + RecorderPath() + " " + std::to_string(i) + "\"\n";
  }
  profile += "[Tail]\nt=T,\"" + RecorderPath() + " common\"\n";
  RealProfileService service;
  TIniFile ini(service, dir.Write("VORL.INI", profile).string());
  ProgramState state;
  RealShell real;
  test::CallLog log;
  LoggedShell shell(real, log);
  test::RecordingMouse mouse(log);
  test::RecordingDialogs dialogs(log);
  Launcher launcher(ini, state, shell, mouse, dialogs);

  state.Selected = "Many";
  launcher.RunConfiguration();
  launcher.ApplySwapMouse();
  launcher.RunCommonConfiguration();
  // Programs already started have their own copy of the environment; this keeps the setting from
  // those started later.
  unsetenv("VORL_RECORD_LINGER_MS");

  test::CallLog expected;
  for (int i = 1; i <= kPrograms; ++i) expected.push_back("open " + std::to_string(i) + " 33");
  expected.push_back("mouse swapped");
  expected.push_back("open common 33");
  EXPECT_EQ(log, expected);
  // The order is the log's; process ids may wrap around among so many.
  auto records = test::WaitForStartRecords(record, kPrograms + 1, std::chrono::seconds(60));
  ASSERT_EQ(records.size(), static_cast<std::size_t>(kPrograms + 1));
  std::set<std::string> arrived;
  for (const auto& r : records) arrived.insert(r.args.empty() ? "" : r.args.front());
  // The numbers 1 to 1500 and "common" make 1501 different arguments. With exactly 1501 records, a
  // program started twice would mean another one missing, and the set would come out smaller.
  EXPECT_EQ(arrived.size(), static_cast<std::size_t>(kPrograms + 1));
  EXPECT_EQ(arrived.count("common"), 1u);

  // Ends the programs that still linger; otherwise the reaping below would give up before they
  // finish by themselves.
  for (const auto& r : records) kill(r.pid, SIGTERM);
  ReapThroughEventLoop();
  EXPECT_TRUE(OwnChildren().empty()) << OwnChildren().size() << " children left unreaped";
}

// By every route a program is started in a session of its own, with
// standard input from /dev/null and no descriptor beyond 0-2, so that a
// hang-up of the starter's terminal does not reach it.
struct Route {
  const char* name;
  const char* program;  // RECORDER, ENTRY or DOCUMENT stand for the test's own
  const char* parameters;
};
void PrintTo(const Route& r, std::ostream* os) { *os << r.name; }

class StartedBy : public testing::TestWithParam<Route> {};

TEST_P(StartedBy, ASessionOfItsOwnThatSurvivesAHangUpOfTheStartersTerminal) {
  test::TempDir dir;
  auto record = dir.path() / "record.txt";
  setenv("VORL_RECORD_FILE", record.c_str(), 1);
  // The recorder has to outlive the hang-up and the checks below, so that its being alive says
  // something about the signal and not about a normal end.
  setenv("VORL_RECORD_LINGER_MS", "8000", 1);
  // Our applications only: the recorder opens text files and is a desktop entry.
  std::filesystem::create_directories(dir.path() / "sys");
  // Applications are looked up under the temporary directory, but recognising notes.txt as
  // text/plain still needs the system's MIME data.
  std::filesystem::create_directory_symlink("/usr/share/mime", dir.path() / "sys/mime");
  setenv("XDG_DATA_DIRS", (dir.path() / "sys").c_str(), 1);
  setenv("XDG_DATA_HOME", (dir.path() / "data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (dir.path() / "config").c_str(), 1);
  auto entry = dir.Write("data/applications/vorl-recorder.desktop",
                         "[Desktop Entry]\nType=Application\nName=Recorder\nExec=" + RecorderPath() +
                             " --opened %F\nMimeType=text/plain;\n");
  dir.Write("config/mimeapps.list", "[Default Applications]\ntext/plain=vorl-recorder.desktop\n");
  auto document = dir.Write("notes.txt", "plain text\n");
  const Route& r = GetParam();
  // The comparison needs a std::string on one side; two C strings would be compared by address.
  std::string program = r.program == std::string("RECORDER") ? RecorderPath()
                        : r.program == std::string("ENTRY") ? entry.string() : document.string();

  int master = -1;
  // The child leads a new session with this terminal as its controlling one, so closing the master
  // end here later hangs up on that session.
  pid_t starter = forkpty(&master, nullptr, nullptr, nullptr);
  if (starter == 0) {
    std::string helper = std::string(VORL_TEST_HELPERS_DIR) + "/vorl_starter";
    execl(helper.c_str(), helper.c_str(), program.c_str(), r.parameters, static_cast<char*>(nullptr));
    // Reached only if execl fails. _exit leaves without running the exit handlers the child copied
    // from the test process.
    _exit(127);
  }
  unsetenv("VORL_RECORD_LINGER_MS");
  auto records = test::WaitForStartRecords(record, 1);
  ASSERT_EQ(records.size(), 1u);
  // A session's id is the process id of its leader, so equal numbers mean the program leads its
  // own.
  EXPECT_EQ(records[0].sid, records[0].pid) << "not in a session of its own";
  EXPECT_EQ(records[0].stdinTarget, "/dev/null");
  EXPECT_EQ(records[0].fds, "0,1,2");
  close(master);  // the terminal hangs up: its session gets SIGHUP
  int status = 0;
  ASSERT_EQ(waitpid(starter, &status, 0), starter);
  // The starter must have died of the hang-up; if it had ended some other way, the program's
  // survival would prove nothing.
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGHUP) << "status " << status;
  // Leaves time for a stray signal to take effect before the program is looked for.
  usleep(200000);
  EXPECT_TRUE(Alive(records[0].pid)) << "the started program died with its starter's session";
  kill(records[0].pid, SIGTERM);
}

INSTANTIATE_TEST_SUITE_P(Routes, StartedBy, testing::Values(
    Route{"AProgram", "RECORDER", "hung-up"},
    Route{"ADesktopEntry", "ENTRY", "/tmp/one"},
    Route{"ADocument", "DOCUMENT", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LaunchFaults, BadTargetsGiveTheirNumberAndStartNothing) {
  test::TempDir dir;
  auto record = dir.path() / "record.txt";
  setenv("VORL_RECORD_FILE", record.c_str(), 1);
  // Being written: an executable still open for writing.
  auto busy = dir.path() / "busy";
  std::filesystem::copy_file(RecorderPath(), busy);
  chmod(busy.c_str(), 0755);
  // Linux refuses to execute a file while it is open for writing, so this descriptor stays open
  // until the cases are done.
  int writer = open(busy.c_str(), O_WRONLY);
  ASSERT_GE(writer, 0);
  // The two links point at each other, so resolving either one ends in a loop error.
  std::filesystem::create_symlink("loop-b", dir.path() / "loop-a");
  std::filesystem::create_symlink("loop-a", dir.path() / "loop-b");
  std::string longPath = "/";
  while (longPath.size() < 4096) longPath += "x/";
  std::filesystem::create_directories(dir.path() / "folder");
  // Only our own (empty) associations: nothing opens folders.
  setenv("XDG_DATA_DIRS", (dir.path() / "no-data").c_str(), 1);
  setenv("XDG_DATA_HOME", (dir.path() / "no-data-home").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (dir.path() / "no-config").c_str(), 1);

  RealShell shell;
  // The link loop and the path of more than 4096 characters share the number 3, while the busy
  // file and the folder nothing opens have numbers of their own.
  const std::pair<std::string, std::uint16_t> cases[] = {
      {busy.string(), 26},
      {(dir.path() / "loop-a").string(), 3},
      {longPath + "program", 3},
      {(dir.path() / "folder").string(), 31},
  };
  for (const auto& [program, expected] : cases) {
    EXPECT_EQ(shell.ShellExecute(program, std::nullopt, SW_SHOW), expected) << program.substr(0, 80);
  }
  close(writer);
  // A program started by mistake would write its record a little later, so the file's absence
  // counts only after a wait.
  usleep(200000);
  EXPECT_FALSE(std::filesystem::exists(record)) << "something was started";
}

}  // namespace
}  // namespace vorl
