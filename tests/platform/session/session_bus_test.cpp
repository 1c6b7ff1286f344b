// The session bus as the chooser finds it at start: a real bus daemon, a
// socket that takes the connection and never answers, one that answers only
// the authentication, and none at all.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "platform/session/session_bus.h"
#include "support/desktop_session.h"
#include "support/eventually.h"
#include "support/process.h"
#include "support/stalling_peer.h"
#include "support/temp_dir.h"

namespace vorl {
namespace {

using namespace std::chrono_literals;

TEST(SessionBusProbe, ARealBusAnswersASilentOneAndNoneAreTold) {
  test::TempDir dir;
  const std::string busPath = (dir.path() / "bus").string();
  pid_t daemon = fork();
  if (daemon == 0) {
    std::string address = "--address=unix:path=" + busPath;
    execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--nopidfile", address.c_str(),
           static_cast<char*>(nullptr));
    _exit(127);
  }
  struct stat st {};
  ASSERT_TRUE(test::Eventually([&] { return stat(busPath.c_str(), &st) == 0; }));

  const std::string silentPath = (dir.path() / "silent").string();
  test::SilentSocket silent(silentPath);
  ASSERT_TRUE(silent.ok());

  setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + busPath).c_str(), 1);
  EXPECT_EQ(ProbeSessionBus(5000ms), SessionBus::Answers);
  // Without an address, the bus socket of the runtime directory is the session's.
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
  EXPECT_EQ(SessionBusAddress(), "unix:path=" + busPath);
  EXPECT_EQ(ProbeSessionBus(5000ms), SessionBus::Answers);
  // Any other transport goes through GDBus.
  setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + busPath + ";unix:path=/nowhere").c_str(), 1);
  EXPECT_EQ(ProbeSessionBus(5000ms), SessionBus::Answers);

  setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + silentPath).c_str(), 1);
  auto began = std::chrono::steady_clock::now();
  EXPECT_EQ(ProbeSessionBus(300ms), SessionBus::Silent);
  EXPECT_LT(std::chrono::steady_clock::now() - began, 5s);

  // One that takes the authentication and then never answers Hello.
  const std::string authOnlyPath = (dir.path() / "auth-only").string();
  int authOnly = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un at{};
  at.sun_family = AF_UNIX;
  std::strncpy(at.sun_path, authOnlyPath.c_str(), sizeof at.sun_path - 1);
  ASSERT_EQ(bind(authOnly, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
  ASSERT_EQ(listen(authOnly, 1), 0);
  std::thread authenticator([authOnly] {
    int c = accept4(authOnly, nullptr, nullptr, SOCK_CLOEXEC);
    char sink[512];
    recv(c, sink, sizeof sink, 0);
    const std::string ok = "OK 0123456789abcdef0123456789abcdef\r\n";
    send(c, ok.data(), ok.size(), MSG_NOSIGNAL);
    recv(c, sink, sizeof sink, 0);  // until the probe gives up and closes
    close(c);
  });
  setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + authOnlyPath).c_str(), 1);
  EXPECT_EQ(ProbeSessionBus(300ms), SessionBus::Silent);
  authenticator.join();
  close(authOnly);

  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  setenv("XDG_RUNTIME_DIR", (dir.path() / "empty").c_str(), 1);
  EXPECT_EQ(ProbeSessionBus(300ms), SessionBus::Absent);

  kill(daemon, SIGTERM);
  waitpid(daemon, nullptr, 0);
}

// A bus that takes the connection and then says nothing, trickles, floods or
// announces more than any message: the connection, ours or the one GIO
// shares, is given up by its limit.
TEST(BusConnection, APeerThatStallsTricklesOrFloodsIsGivenUpByTheLimit) {
  using Mode = test::StallingPeer::Mode;
  for (Mode mode : {Mode::Silent, Mode::Trickle, Mode::Flood, Mode::HugeAnnounce}) {
    SCOPED_TRACE(static_cast<int>(mode));
    test::TempDir dir;
    test::StallingPeer peer((dir.path() / "bus").string(), mode);
    ASSERT_TRUE(peer.ok());
    const auto since = std::chrono::steady_clock::now();
    _GDBusConnection* connection = ConnectBusWithin("unix:path=" + peer.path(), std::chrono::milliseconds(500));
    EXPECT_EQ(connection, nullptr);
    EXPECT_LT(std::chrono::steady_clock::now() - since, std::chrono::milliseconds(1500));
    // The bus GIO shares, the same: in a child of its own, since GIO keeps
    // waiting for it in the background for as long as its process lives.
    pid_t child = fork();
    if (child == 0) {
      setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + peer.path()).c_str(), 1);
      const auto began = std::chrono::steady_clock::now();
      _GDBusConnection* shared = SharedSessionBus(std::chrono::milliseconds(500));
      const bool inTime = std::chrono::steady_clock::now() - began < std::chrono::milliseconds(1500);
      _exit(shared == nullptr && inTime ? 0 : 1);
    }
    EXPECT_EQ(test::WaitForEnd(child, std::chrono::seconds(5)), 0) << "the shared bus was not given up by its limit";
  }
}

}  // namespace
}  // namespace vorl
