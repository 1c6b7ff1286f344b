// The shell's open request, for real: programs spawned, documents and URIs
// opened through desktop associations set up in a temporary data home.
#include <glib.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "platform/record/standard_error_log.h"
#include "platform/shell/real_shell.h"
#include "support/desktop_session.h"
#include "support/process.h"
#include "support/recorder_log.h"
#include "support/temp_dir.h"

namespace vorl {
namespace {

using test::RecorderPath;
using test::TempDir;
using test::WaitForStartRecords;
using Args = std::vector<std::string>;

// GIO reads the desktop associations once per process, so the whole program
// shares one data home: only our applications, with the system's MIME database.
const TempDir& Associations() {
  // The directory lives until the process ends, and the lambda behind `made` fills it once, on the
  // first call, however many tests ask for it.
  static const TempDir dir;
  static const bool made = [] {
    std::filesystem::create_directories(dir.path() / "sys");
    // Only the MIME folder is linked in, because SetUp makes sys the whole of XDG_DATA_DIRS; a
    // link to all of /usr/share would bring in the installed applications and make results depend
    // on the machine.
    std::filesystem::create_directory_symlink("/usr/share/mime", dir.path() / "sys/mime");
    // %U accepts files and URIs alike, and the --opened marker in the recorded arguments tells a
    // start through this entry from a direct one.
    dir.Write("data/applications/vorl-recorder.desktop",
              "[Desktop Entry]\nType=Application\nName=Recorder\nExec=" + RecorderPath() +
                  " --opened %U\nMimeType=text/plain;x-scheme-handler/vorltest;\n");
    dir.Write("config/mimeapps.list",
              "[Default Applications]\ntext/plain=vorl-recorder.desktop\n"
              "x-scheme-handler/vorltest=vorl-recorder.desktop\n");
    return true;
  }();
  (void)made;
  return dir;
}

class RealShellTest : public testing::Test {
 protected:
  // The paths go into the environment because the recorder is a separate process that inherits
  // them. Each test has its own record file, while the association folders are the shared ones.
  void SetUp() override {
    record_ = dir_.path() / "record.txt";
    setenv("VORL_RECORD_FILE", record_.c_str(), 1);
    const auto& home = Associations().path();
    setenv("XDG_DATA_DIRS", (home / "sys").c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
  }

  // The execute bit matters for the failure cases: with it set, a refusal comes from the file's
  // contents and not from its permissions.
  std::filesystem::path Executable(const std::string& name, const std::string& text) {
    auto path = dir_.Write(name, text);
    chmod(path.c_str(), 0755);
    return path;
  }

  // Members are destroyed in reverse order, so shell_ goes before the directory that holds the
  // files it was asked to start.
  TempDir dir_;
  std::filesystem::path record_;
  RealShell shell_;
};

TEST_F(RealShellTest, ParametersArriveSplitAndNeverInterpreted) {
  // Blanks separate and only double quotes group: `$(touch pwned)` becomes two arguments, `'x y'`
  // becomes `'x` and `y'`, and the tripled quotes around q leave one literal quote on each side.
  // Had a shell run the text, a file named pwned would appear in the working directory.
  const std::string params = R"(a "b c" d\e ; $(touch pwned) * """q""" 'x y')";
  ASSERT_EQ(shell_.ShellExecute(RecorderPath(), params, SW_SHOW), 33);
  auto records = WaitForStartRecords(record_, 1);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].args,
            (Args{"a", "b c", R"(d\e)", ";", "$(touch", "pwned)", "*", "\"q\"", "'x", "y'"}));
  EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(RealShellTest, ChildIsDetachedWithCleanDescriptorsAndNoTokensOfOurs) {
  setenv("DESKTOP_STARTUP_ID", "ours", 1);
  setenv("XDG_ACTIVATION_TOKEN", "ours", 1);
  int leaked = open("/dev/null", O_RDONLY);  // not close-on-exec
  // With a standard descriptor closed, open could return 0, 1 or 2, and the check for "0,1,2"
  // below would then prove nothing about leaks. The descriptor stays open across the start, so
  // that the child could inherit it.
  ASSERT_GE(leaked, 3);
  ASSERT_EQ(shell_.ShellExecute(RecorderPath(), std::nullopt, SW_SHOW), 33);
  close(leaked);
  unsetenv("DESKTOP_STARTUP_ID");
  unsetenv("XDG_ACTIVATION_TOKEN");
  auto records = WaitForStartRecords(record_, 1);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].sid, records[0].pid);  // a session of its own
  EXPECT_EQ(records[0].fds, "0,1,2");
  EXPECT_EQ(records[0].stdinTarget, "/dev/null");
  EXPECT_TRUE(records[0].env.empty());
  EXPECT_TRUE(records[0].args.empty());
}

TEST_F(RealShellTest, ProgramOutlivesTheProcessThatStartedIt) {
  // Set before the fork so that the recorder inherits it through the starter; the three seconds
  // leave time to find the program still alive after the starter has gone.
  setenv("VORL_RECORD_LINGER_MS", "3000", 1);
  pid_t starter = fork();
  if (starter == 0) {
    RealShell shell;
    // _exit skips destructors, so the forked copy of the test does not clean up the fixture that
    // the parent still uses. The exit status carries the result back: 0 only when the start gave
    // 33.
    _exit(shell.ShellExecute(RecorderPath(), std::string("alive"), SW_SHOW) == 33 ? 0 : 1);
  }
  unsetenv("VORL_RECORD_LINGER_MS");
  int status = 0;
  ASSERT_EQ(waitpid(starter, &status, 0), starter);
  ASSERT_EQ(WEXITSTATUS(status), 0);
  auto records = WaitForStartRecords(record_, 1);
  ASSERT_EQ(records.size(), 1u);
  // Signal 0 delivers nothing and only asks whether the process exists. The starter has already
  // been waited for, so this looks at the program after its parent's end.
  EXPECT_EQ(kill(records[0].pid, 0), 0) << "the started program ended with its starter";
  EXPECT_EQ(records[0].args, Args{"alive"});
  kill(records[0].pid, SIGTERM);
}

TEST_F(RealShellTest, FinishedChildrenAreReapedByTheEventLoop) {
  ASSERT_EQ(shell_.ShellExecute(RecorderPath(), std::nullopt, SW_SHOW), 33);
  auto records = WaitForStartRecords(record_, 1);
  ASSERT_EQ(records.size(), 1u);
  const pid_t pid = records[0].pid;
  // A zombie still has its /proc entry, so the stat text becomes empty only after the child is
  // reaped. Each round runs the default main context without blocking, for up to 500 rounds of 10
  // ms, about 5 seconds.
  for (int i = 0; i < 500 && !test::ProcFile(pid, "stat").empty(); ++i) {
    g_main_context_iteration(nullptr, FALSE);
    usleep(10000);
  }
  EXPECT_EQ(test::ProcFile(pid, "stat"), "") << "the finished program is left as a zombie";
}

TEST_F(RealShellTest, BareNameIsFoundOnPathAndArgvZeroIsTheNameGiven) {
  // Copied into a string because the setenv below may invalidate the pointer that getenv returned,
  // and the old value is needed afterwards to put PATH back.
  std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (std::string(VORL_TEST_HELPERS_DIR) + ":" + path).c_str(), 1);
  EXPECT_EQ(shell_.ShellExecute("vorl_recorder", std::string("x"), SW_SHOW), 33);
  setenv("PATH", path.c_str(), 1);
  EXPECT_EQ(WaitForStartRecords(record_, 1).at(0).args, Args{"x"});
}

// A bare name means $PATH, as for execvp: a program that only the working
// directory holds is not run. Names with a slash, and documents, are taken
// relative to the working directory.
TEST_F(RealShellTest, ABareNameRunsOnlyFromPathNeverFromTheWorkingDirectory) {
  auto program = dir_.path() / "here-only";
  std::filesystem::copy_file(RecorderPath(), program);
  chmod(program.c_str(), 0755);
  dir_.Write("notes.txt", "plain text\n");
  std::string previous = std::filesystem::current_path();
  ASSERT_EQ(chdir(dir_.path().c_str()), 0);
  // 2 is also the result for a missing file: the copy in the working directory does not count for
  // a bare name.
  EXPECT_EQ(shell_.ShellExecute("here-only", std::string("bare"), SW_SHOW), 2);
  EXPECT_EQ(shell_.ShellExecute("./here-only", std::string("dot"), SW_SHOW), 33);
  // Climbs from the test directory to its parent and back down by name, so a slash further along
  // the name also makes it a path relative to the working directory.
  EXPECT_EQ(shell_.ShellExecute("../" + dir_.path().filename().string() + "/here-only", std::string("up"), SW_SHOW), 33);
  EXPECT_EQ(shell_.ShellExecute("notes.txt", std::nullopt, SW_SHOW), 33);
  // Going back before the records are checked keeps the working directory right for later tests,
  // even if something below fails.
  ASSERT_EQ(chdir(previous.c_str()), 0);
  auto records = test::InStartOrder(WaitForStartRecords(record_, 3));
  std::vector<Args> seen;
  for (const auto& r : records) seen.push_back(r.args);
  // The three programs run at the same time and may record in any order, so they are compared
  // sorted by arguments; "--opened" comes first because '-' sorts before letters. The document
  // arrives as an absolute path although it was named relatively.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (std::vector<Args>{{"--opened", (dir_.path() / "notes.txt").string()}, {"dot"}, {"up"}}));
}

TEST_F(RealShellTest, DocumentsOpenWithTheirAssociatedApplication) {
  auto doc = dir_.Write("notes.txt", "plain text\n");
  EXPECT_EQ(shell_.ShellExecute(doc.string(), std::string("ignored"), SW_SHOW), 33);
  auto records = WaitForStartRecords(record_, 1);
  ASSERT_EQ(records.size(), 1u);
  // The parameters given with a document do not reach the application: "ignored" is absent here.
  EXPECT_EQ(records[0].args, (Args{"--opened", doc.string()}));
}

TEST_F(RealShellTest, UrisOpenWithTheSchemeHandler) {
  EXPECT_EQ(shell_.ShellExecute("vorltest:hello", std::nullopt, SW_SHOW), 33);
  EXPECT_EQ(WaitForStartRecords(record_, 1).at(0).args, (Args{"--opened", "vorltest:hello"}));
  // 31 is the result for a scheme without a handler, the same number an unassociated document
  // gets.
  EXPECT_EQ(shell_.ShellExecute("nosuchscheme:x", std::nullopt, SW_SHOW), 31);
}

TEST_F(RealShellTest, DesktopEntriesByPathAndById) {
  auto entry = Associations().path() / "data/applications/vorl-recorder.desktop";
  EXPECT_EQ(shell_.ShellExecute(entry.string(), std::string("/tmp/one"), SW_SHOW), 33);
  // Waiting for the first start's record before making the second start fixes their order, which
  // the indexes below rely on.
  EXPECT_EQ(WaitForStartRecords(record_, 1).size(), 1u);
  EXPECT_EQ(shell_.ShellExecute("vorl-recorder.desktop", std::string("/tmp/two"), SW_SHOW), 33);
  auto records = WaitForStartRecords(record_, 2);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].args, (Args{"--opened", "/tmp/one"}));
  EXPECT_EQ(records[1].args, (Args{"--opened", "/tmp/two"}));
}

TEST_F(RealShellTest, FailuresGiveTheOldResultNumbers) {
  auto noInterpreter = Executable("script.sh", "#!/nonexistent/interpreter\necho hi\n");
  auto notExecutable = Executable("garbage.bin", std::string("\x01\x02\x03 not a program \x7f", 20));
  // The length is given because the bytes begin with a NUL; taken as a C string, they would be
  // empty.
  auto unassociated = dir_.Write("blob.vorlnone", std::string("\x00\x01\x02\x03\xff\xfe", 6));
  std::filesystem::create_directories(dir_.path() / "folder");
  struct Case { std::string program; std::uint16_t expected; };
  // The cases separate a missing last part (2) from a path that cannot be walked (3), be it
  // through a missing folder or through a plain file. A file or folder with no application gives
  // 31, an executable of no known format 11, and a script whose interpreter is missing 20.
  const Case cases[] = {
      {(dir_.path() / "missing").string(), 2},
      {"vorl-no-such-program-anywhere", 2},
      {(dir_.path() / "nodir/prog").string(), 3},
      {(dir_.path() / "garbage.bin/x").string(), 3},
      {unassociated.string(), 31},
      {(dir_.path() / "folder").string(), 31},
      {notExecutable.string(), 11},
      {noInterpreter.string(), 20},
      {"", 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shell_.ShellExecute(c.program, std::nullopt, SW_SHOW), c.expected) << c.program;
  }
  EXPECT_FALSE(std::filesystem::exists(record_));
}

// GLib starts a desktop entry's program through a wrapper whose start always
// succeeds: a program that cannot run gets the result it gets named directly.
TEST_F(RealShellTest, ADesktopEntryWhoseProgramCannotRunIsRefusedAsTheProgramIs) {
  auto noInterpreter = Executable("script.sh", "#!/nonexistent/interpreter\necho hi\n");
  // This interpreter exists but is written without Executable, so the refusal is 5 and not the 20
  // of a missing one. The -x checks that an interpreter's argument is not taken for part of its
  // path.
  auto badInterpreter = Executable("other.sh", "#! " + dir_.path().string() + "/garbage.txt -x\necho hi\n");
  dir_.Write("garbage.txt", "not a program\n");
  // An ELF program whose loader is gone: this system's own, its loader's
  // name changed in place.
  std::string elf = test::ReadFile("/bin/true");
  const std::string loader = "/lib64/ld-linux-x86-64.so.2";
  const std::size_t at = elf.find(loader);
  ASSERT_NE(at, std::string::npos) << "/bin/true names no x86-64 loader";
  // Both names are 27 characters long, so no offset inside the ELF file moves and only the loader
  // lookup fails.
  elf.replace(at, loader.size(), "/lib64/ld-vorl-none-64.so.2");
  auto noLoader = Executable("noloader", elf);
  struct Case { std::string name; std::filesystem::path program; std::uint16_t expected; };
  for (const Case& c : {Case{"no-interpreter", noInterpreter, 20}, Case{"not-an-interpreter", badInterpreter, 5},
                        Case{"no-loader", noLoader, 20}}) {
    auto entry = dir_.Write(c.name + ".desktop", "[Desktop Entry]\nType=Application\nName=" + c.name +
                                                     "\nExec=" + c.program.string() + " %U\n");
    // The program named directly and the entry that points to it must give the same number in each
    // round.
    EXPECT_EQ(shell_.ShellExecute(c.program.string(), std::nullopt, SW_SHOW), c.expected) << c.name;
    EXPECT_EQ(shell_.ShellExecute(entry.string(), std::nullopt, SW_SHOW), c.expected) << c.name;
  }
  EXPECT_FALSE(std::filesystem::exists(record_));
}

// A desktop entry that its application starts over D-Bus: the bus starts
// the application, and the start is recorded with no process of its own.
TEST_F(RealShellTest, ADBusActivatableEntryIsStartedByTheBus) {
  const auto& home = Associations().path();
  const std::string activated = (dir_.path() / "activated.sh").string();
  // The script records its start and then becomes the helper through exec, keeping its process id.
  // The bus regards an activation as finished once the name is owned.
  Executable("activated.sh", "#!/bin/sh\n" + RecorderPath() + " --activated\nexec " +
                                 std::string(VORL_TEST_HELPERS_DIR) + "/vorl_bus_name org.vorl.Activated\n");
  dir_.Write("services/org.vorl.Activated.service", "[D-BUS Service]\nName=org.vorl.Activated\nExec=" + activated + "\n");
  std::filesystem::create_directories(home / "data/dbus-1");
  // The data home is shared by the whole program, so a link left by an earlier run of this test
  // would make the symlink call throw.
  std::filesystem::remove(home / "data/dbus-1/services");
  std::filesystem::create_directory_symlink(dir_.path() / "services", home / "data/dbus-1/services");
  auto entry = home / "data/applications/org.vorl.Activated.desktop";
  {
    std::ofstream out(entry);
    // Exec names /bin/false on purpose: a start through the Exec line would leave no record, so
    // the record below can only come from the bus.
    out << "[Desktop Entry]\nType=Application\nName=Activated\nDBusActivatable=true\nExec=/bin/false\n";
  }
  test::PrivateSessionBus bus(dir_);
  ASSERT_TRUE(bus.ok());
  // Close-on-exec keeps the descriptor out of the programs started; a shell of its own is built
  // below so that its log goes to this file.
  const int said = open((dir_.path() / "record.err").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  StandardErrorLog record(said);
  RealShell shell({}, 30000, {}, record);
  EXPECT_EQ(shell.ShellExecute(entry.string(), std::nullopt, SW_SHOW), 33);
  close(said);
  auto records = WaitForStartRecords(record_, 1);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].args, Args{"--activated"});
  EXPECT_EQ(test::ReadFile(dir_.path() / "record.err"),
            "vorlboot: started program=\"" + entry.string() + "\" pid=none unit=none\n");
  // Both are taken out of the shared data home so that later tests do not see them.
  std::filesystem::remove(entry);
  std::filesystem::remove(home / "data/dbus-1/services");
}

}  // namespace
}  // namespace vorl
