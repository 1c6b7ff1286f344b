// The real chooser waiting for the network while the system bus floods it:
// a system bus of the test's own, a NetworkManager of the test's that says
// it is offline, and either another client forging NetworkManager's
// signals or NetworkManager itself sending them without pause; no route in
// the chooser's network namespace. What the chooser spent is read from its
// own /proc entry.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "support/desktop_session.h"
#include "support/eventually.h"
#include "support/recorder_log.h"
#include "support/temp_dir.h"
#include "support/xvfb.h"

namespace vorl {
namespace {

using test::Eventually;

// Ended by their pids however the test ends.
struct Ours {
  pid_t pid;
  ~Ours() {
    if (pid > 0 && kill(pid, SIGTERM) == 0) test::WaitForEnd(pid, std::chrono::seconds(5));
  }
};

// User and system time, from /proc/PID/stat.
std::chrono::milliseconds CpuSpent(pid_t pid) {
  const std::string stat = test::ProcFile(pid, "stat");
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  long ticks = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i >= 14) ticks += std::stol(field);
  }
  return std::chrono::milliseconds(ticks * 1000 / sysconf(_SC_CLK_TCK));
}

// The peak of resident memory, from /proc/PID/status, in kB.
long PeakKilobytes(pid_t pid) {
  std::istringstream status(test::ProcFile(pid, "status"));
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

// Whoever floods, the bus passes on only NetworkManager's own signals and
// the chooser takes a few of them per look: the 8 s wait costs it at most
// 1 s of processor and 64 MB, NetworkManager's word still counts, and when
// it says connected in the middle of its own flood the next wait ends.
TEST(NetworkFloods, AFloodCostsTheWaitLittleAndNetworkManagerIsStillHeard) {
  const std::string helper = std::string(VORL_TEST_HELPERS_DIR) + "/vorl_network_manager";
  struct Case {
    const char* name;
    std::vector<std::string> manager;
    bool forged;
  } cases[] = {
      {"another client forging NetworkManager's signals", {helper, "20"}, true},
      {"NetworkManager itself", {helper, "20", "--flood"}, false},
  };
  test::Xvfb server;
  ASSERT_TRUE(server.ok());
  test::TempDir dir;
  test::UseForChooser(dir, server.display());
  test::UseRuntimeDir(dir);
  const std::string socket = (dir.path() / "system_bus").string();
  // A system bus as the machine's, but one that lets anyone own and send anything.
  dir.Write("system.conf",
            "<busconfig><type>system</type><listen>unix:path=" + socket + "</listen><auth>EXTERNAL</auth>"
            "<policy context='default'><allow send_destination='*' eavesdrop='true'/><allow eavesdrop='true'/>"
            "<allow own='*'/><allow user='*'/></policy></busconfig>");
  setenv("DBUS_SYSTEM_BUS_ADDRESS", ("unix:path=" + socket).c_str(), 1);
  const std::string recorder = test::RecorderPath();
  dir.Write("config/VORL.INI", "[Options]\nCountdown=0\nDefault=C\n[Configurations]\n1=C\n"
                               "[C]\na=A,\"" + recorder + " a\" after=network timeout=8\n"
                               "b=B,\"" + recorder + " b\" after=network timeout=30\n");
  const auto errors = dir.path() / "errors.txt";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(socket);
    std::filesystem::remove(dir.path() / "record.txt");
    std::filesystem::remove(errors);
    Ours daemon{test::StartProgram({"dbus-daemon", "--config-file=" + (dir.path() / "system.conf").string(),
                                    "--nofork", "--nopidfile"})};
    ASSERT_TRUE(Eventually([&] { return std::filesystem::exists(socket); }, 5000));
    Ours manager{test::StartProgram(c.manager)};
    ASSERT_TRUE(Eventually([&] {
      return test::RunTool({"gdbus", "call", "--system", "--dest", "org.freedesktop.NetworkManager", "--object-path",
                            "/org/freedesktop/NetworkManager", "--method", "org.freedesktop.DBus.Properties.Get",
                            "org.freedesktop.NetworkManager", "State"}) == 0;
    }, 5000));
    Ours forger{c.forged ? test::StartProgram({helper, "--forge"}) : -1};
    // unshare execs the chooser: its pid is the chooser's.
    pid_t chooser = test::StartProgram({"unshare", "-n", "--", VORL_BOOT_BINARY}, errors);
    ASSERT_TRUE(Eventually([&] {
      return test::ReadFile(errors).find("waiting for=network entry=\"b\"") != std::string::npos;
    }, 30000)) << test::ReadFile(errors);
    EXPECT_NE(test::ReadFile(errors).find("timed-out for=network entry=\"a\""), std::string::npos);
    const auto cpu = CpuSpent(chooser);
    const long peak = PeakKilobytes(chooser);
    std::printf("%s: %lld ms of processor, %ld kB at most\n", c.name, static_cast<long long>(cpu.count()), peak);
    EXPECT_LE(cpu, std::chrono::seconds(1));
    EXPECT_LE(peak, 64 * 1024);
    ASSERT_EQ(kill(manager.pid, SIGUSR1), 0);
    EXPECT_EQ(test::WaitForEnd(chooser, std::chrono::seconds(10)), 0);
    EXPECT_EQ(test::FirstArguments(test::WaitForStartRecords(dir.path() / "record.txt", 2)),
              (std::vector<std::string>{"a", "b"}));
    const std::string record = test::ReadFile(errors);
    EXPECT_NE(record.find("waited for=network entry=\"b\""), std::string::npos) << record;
    EXPECT_EQ(record.find("no-answer"), std::string::npos) << record;
  }
  unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
}

}  // namespace
}  // namespace vorl
