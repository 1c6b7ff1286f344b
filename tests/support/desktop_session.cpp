/*
 * Prepares an environment for the real chooser and supplies the servers it talks to. The settings
 * are made with setenv in the test's own process, so they must be in place before StartChooser,
 * whose child inherits them. PrivateSessionBus sets the bus address likewise and removes it when
 * destroyed, while SilentSocket stands in for a server that never answers.
 */
#include "support/desktop_session.h"

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace vorl::test {

void UseForChooser(const TempDir& dir, const std::string& display) {
  setenv("DISPLAY", display.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (dir.path() / "config").c_str(), 1);
  setenv("XDG_CONFIG_DIRS", (dir.path() / "none").c_str(), 1);
  setenv("VORL_RECORD_FILE", (dir.path() / "record.txt").c_str(), 1);
  unsetenv("QT_QPA_PLATFORM");
}

void UseRuntimeDir(const TempDir& dir) {
  std::filesystem::path runtime = dir.path() / "runtime";
  std::filesystem::create_directories(runtime);
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
}

pid_t StartChooser(const std::filesystem::path& errors, const std::vector<std::string>& args) {
  std::vector<std::string> argv{VORL_BOOT_BINARY};
  argv.insert(argv.end(), args.begin(), args.end());
  return StartProgram(argv, errors);
}

// The map's first entry belongs to button 1. Without a reply the result is -1; free accepts null,
// and xcb_disconnect accepts a connection that failed.
int FirstPointerButton(const std::string& display) {
  xcb_connection_t* c = xcb_connect(display.c_str(), nullptr);
  auto* reply = xcb_get_pointer_mapping_reply(c, xcb_get_pointer_mapping(c), nullptr);
  int first = reply ? xcb_get_pointer_mapping_map(reply)[0] : -1;
  free(reply);
  xcb_disconnect(c);
  return first;
}

PrivateSessionBus::PrivateSessionBus(const TempDir& dir) {
  const std::string socket = (dir.path() / "bus").string();
  pid_ = StartProgram({"dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=unix:path=" + socket});
  // Waits at most about 5 seconds (200 times 25 ms) and gives up early if the daemon has already
  // ended.
  for (int i = 0; i < 200 && !std::filesystem::exists(socket) && !Ended(pid_); ++i) usleep(25000);
  ok_ = std::filesystem::exists(socket);
  if (ok_) setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + socket).c_str(), 1);
}

PrivateSessionBus::~PrivateSessionBus() {
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  // After Kill the pid is -1, and kill with -1 would signal every process we may signal.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  WaitForEnd(pid_, std::chrono::seconds(5));
}

void PrivateSessionBus::Kill() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  // Reaps the daemon, so it is really gone when Kill returns.
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

SilentSocket::SilentSocket(const std::string& path) : fd_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // addr starts zeroed and the last byte is never written, so the path stays terminated; a longer
  // one is cut.
  std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
  // Nobody calls accept: the kernel completes connections into the backlog, so clients connect and
  // then wait. On failure fd_ returns to -1, which makes ok() false and keeps the destructor from
  // closing twice.
  if (fd_ >= 0 && (bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd_, 16) != 0)) {
    close(fd_);
    fd_ = -1;
  }
}

SilentSocket::~SilentSocket() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace vorl::test
