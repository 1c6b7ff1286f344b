// What others on the chooser's display can do to its start, with the real
// chooser and the real X server: another user owning the one-chooser claim
// first, a server that takes the connection and never answers, a client
// that grabs the server and never lets go.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <thread>

#include "support/desktop_session.h"
#include "support/eventually.h"
#include "support/recorder_log.h"
#include "support/temp_dir.h"
#include "support/xvfb.h"

namespace vorl {
namespace {

using test::Eventually;

std::string OneProgramAndCommon(const std::string& countdown = "0") {
  return "[Options]\nCountdown=" + countdown + "\nDefault=A\nCommon=C\n[Configurations]\n1=A\n"
         "[A]\na=A,\"" + test::RecorderPath() + " a\"\n[C]\nc=C,\"" + test::RecorderPath() + " c\"\n";
}

// The test helper that holds a selection or the server, as `command` starts
// it (through runuser, say); ended by its own pid, which it says once it holds.
class XHolder {
 public:
  XHolder(const test::TempDir& dir, std::vector<std::string> command) {
    const auto out = dir.path() / "holder.out";
    int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    started_ = test::StartProgramWithStreams(command, fd, -1);
    close(fd);
    Eventually([&] {
      std::sscanf(test::ReadFile(out).c_str(), "ready %d", &holder_);
      return holder_ > 0;
    }, 10000);
  }
  ~XHolder() {
    if (holder_ > 0) kill(holder_, SIGTERM);
    if (started_ > 0) test::WaitForEnd(started_, std::chrono::seconds(5));
  }
  bool ok() const { return holder_ > 0; }

 private:
  pid_t started_ = -1;
  pid_t holder_ = -1;
};

std::vector<std::string> HolderCommand(std::vector<std::string> prefix, const std::vector<std::string>& args,
                                       const std::string& holder = std::string(VORL_TEST_HELPERS_DIR) + "/vorl_x_holder") {
  prefix.push_back(holder);
  prefix.insert(prefix.end(), args.begin(), args.end());
  return prefix;
}

// Another user's owner of the claim is squatting and is passed by, with the
// record saying so; one of our own user's is a chooser running, and this
// one starts nothing.
TEST(DisplayHolders, AClaimHeldByAnotherUserIsPassedByOneHeldByOursIsNot) {
  if (getuid() != 0) GTEST_SKIP() << "another user's owner needs root to be another user";
  test::Xvfb server;
  ASSERT_TRUE(server.ok());
  test::TempDir dir;
  test::UseForChooser(dir, server.display());
  test::UseRuntimeDir(dir);
  dir.Write("config/VORL.INI", OneProgramAndCommon());
  const std::string claim = "VORLBOOT_CHOOSER_U" + std::to_string(getuid());
  struct Case {
    const char* name;
    std::vector<std::string> prefix;
    std::vector<std::string> started;
    std::string said;
  } cases[] = {
      {"another user", {"runuser", "-u", "nobody", "--", "env", "DISPLAY=" + server.display()}, {"a", "c"},
       "vorlboot: no-claim display=\"x11-" + server.display() + "\" why=\"its name is held by another user\"\n"},
      {"our own user", {}, {}, "vorlboot: one is already running for this user and display"},
  };
  // A copy the other user can run wherever the build lies (a private
  // temporary folder, a home of mode 700).
  char shared[] = "/tmp/vorl-holder-XXXXXX";
  ASSERT_NE(mkdtemp(shared), nullptr);
  const std::string copy = std::string(shared) + "/vorl_x_holder";
  std::filesystem::copy_file(std::string(VORL_TEST_HELPERS_DIR) + "/vorl_x_holder", copy);
  chmod(shared, 0755);
  chmod(copy.c_str(), 0755);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(dir.path() / "record.txt");
    XHolder holder(dir, HolderCommand(c.prefix, {"--selection", claim}, copy));
    ASSERT_TRUE(holder.ok());
    const auto errors = dir.path() / "chooser.err";
    EXPECT_EQ(test::WaitForEnd(test::StartChooser(errors)), 0);
    if (!c.started.empty()) test::WaitForStartRecords(dir.path() / "record.txt", c.started.size());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(test::FirstArguments(test::InStartOrder(test::ReadStartRecords(dir.path() / "record.txt"))), c.started);
    EXPECT_NE(test::ReadFile(errors).find(c.said), std::string::npos) << test::ReadFile(errors);
  }
  std::filesystem::remove_all(shared);
}

// A display number no server of anyone's uses, taken by a socket that
// accepts and never says a word; its lock file keeps X servers off it.
class MuteServer {
 public:
  MuteServer() {
    for (int n = 700; n < 800 && !socket_; ++n) {
      lock_ = "/tmp/.X" + std::to_string(n) + "-lock";
      int fd = open(lock_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0444);
      if (fd < 0) continue;
      const std::string pid = std::to_string(getpid());
      (void)!write(fd, (std::string(10 - pid.size(), ' ') + pid + "\n").data(), 11);
      close(fd);
      path_ = "/tmp/.X11-unix/X" + std::to_string(n);
      socket_.emplace(path_);
      if (socket_->ok()) {
        display_ = ":" + std::to_string(n);
      } else {
        socket_.reset();
        unlink(lock_.c_str());
      }
    }
  }
  ~MuteServer() {
    if (display_.empty()) return;
    socket_.reset();
    unlink(path_.c_str());
    unlink(lock_.c_str());
  }
  const std::string& display() const { return display_; }

 private:
  std::optional<test::SilentSocket> socket_;
  std::string lock_, path_, display_;
};

// However the display is held, the chooser (with a count or without) and
// vorlcheck end within 10 s with one line naming it, having started nothing.
TEST(DisplayHolders, AMuteServerOrAGrabHeldForEverEndsTheStartWithOneLine) {
  test::TempDir dir;
  for (const char* holding : {"mute server", "grab"}) {
    SCOPED_TRACE(holding);
    std::optional<MuteServer> mute;
    std::optional<test::Xvfb> server;
    std::optional<XHolder> grab;
    std::string display;
    if (std::string(holding) == "mute server") {
      mute.emplace();
      display = mute->display();
    } else {
      server.emplace();
      ASSERT_TRUE(server->ok());
      display = server->display();
      setenv("DISPLAY", display.c_str(), 1);
      grab.emplace(dir, HolderCommand({}, {"--grab"}));
      ASSERT_TRUE(grab->ok());
    }
    ASSERT_FALSE(display.empty());
    test::UseForChooser(dir, display);
    test::UseRuntimeDir(dir);
    const std::filesystem::path bin = std::filesystem::path(VORL_BOOT_BINARY).parent_path();
    const auto errors = dir.path() / "errors.txt";
    for (const char* countdown : {"0", "1", "vorlcheck"}) {
      SCOPED_TRACE(countdown);
      const bool check = std::string(countdown) == "vorlcheck";
      dir.Write("config/VORL.INI", OneProgramAndCommon(check ? "0" : countdown));
      const auto began = std::chrono::steady_clock::now();
      pid_t program = check ? test::StartProgram({(bin / "vorlcheck").string()}, errors) : test::StartChooser(errors);
      EXPECT_EQ(test::WaitForEnd(program, std::chrono::seconds(10)), check ? 2 : 1);
      EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(10));
      EXPECT_EQ(test::ReadFile(errors), std::string(check ? "vorlcheck" : "vorlboot") + ": the display " + display +
                                            " did not answer within 6 s; nothing was " +
                                            (check ? "checked" : "started") + "\n");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "record.txt"));
  }
}

}  // namespace
}  // namespace vorl
