/*
 * Starts a headless compositor in a child process and waits until its socket file appears. For
 * mutter it goes on to find the mutter and Xwayland processes through /proc, takes the display and
 * authority file from Xwayland's command line, and waits for the X socket too. The private runtime
 * directory's path is the mark that tells these processes from others of the same name. The
 * destructor uses the same mark to find the leftover bus.
 */
#include "support/compositor.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "support/eventually.h"

namespace vorl::test {
namespace {

// The process named `comm` whose command line or environment mentions `mark`.
pid_t FindProcess(const std::string& comm, const std::string& mark) {
  // The kernel ends comm with a line break, hence the "\n" in the comparison. The environment is
  // searched as well because a process may carry the directory only in XDG_RUNTIME_DIR.
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::string name = ReadFile(entry.path() / "comm");
    if (name != comm + "\n") continue;
    if (ReadFile(entry.path() / "cmdline").find(mark) != std::string::npos ||
        ReadFile(entry.path() / "environ").find(mark) != std::string::npos) {
      return std::stoi(entry.path().filename());
    }
  }
  return -1;
}

}  // namespace

Compositor::Compositor(Kind kind) {
  // A runtime directory is expected to be accessible to its owner alone.
  chmod(dir_.path().c_str(), 0700);
  const std::string runtime = "XDG_RUNTIME_DIR=" + dir_.path().string();
  started_ = fork();
  if (started_ == 0) {
    // putenv keeps the pointer itself, so `runtime` has to live until the exec.
    putenv(const_cast<char*>(runtime.c_str()));
    // Without these the compositor could open as a window inside the session that runs the tests.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    int log = open((dir_.path() / "compositor.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(log, 1);
    dup2(log, 2);
    std::string display = "--wayland-display=" + socket_, socketArg = "--socket=" + socket_;
    if (kind == Kind::MutterWithXwayland) {
      execlp("dbus-run-session", "dbus-run-session", "--", "mutter", "--headless", "--wayland", display.c_str(),
             "--virtual-monitor", "1280x1024", static_cast<char*>(nullptr));
    } else {
      execlp("weston", "weston", "--backend=headless-backend.so", socketArg.c_str(), "--idle-time=0",
             static_cast<char*>(nullptr));
    }
    // Reached only when exec failed; _exit skips the cleanup handlers copied from the parent.
    _exit(127);
  }
  const auto socket = dir_.path() / socket_;
  ok_ = Eventually([&] { return std::filesystem::exists(socket); }, 20000);
  if (!ok_ || kind != Kind::MutterWithXwayland) return;
  // started_ is the pid of dbus-run-session, so mutter's own has to be looked up.
  mutter_ = FindProcess("mutter", dir_.path().string());
  pid_t xwayland = -1;
  ok_ = Eventually([&] { return (xwayland = FindProcess("Xwayland", dir_.path().string())) > 0; }, 20000);
  if (!ok_) return;
  // "Xwayland :N ... -auth FILE ..."
  std::string cmdline = ReadFile("/proc/" + std::to_string(xwayland) + "/cmdline");
  std::vector<std::string> args;
  // Arguments are separated by NUL bytes: in "Xwayland\0:5\0" the first ends at 8, the next starts
  // at 9 and ends at 11, and 12 is the size, which ends the loop.
  for (std::size_t at = 0; at < cmdline.size();) {
    std::size_t end = cmdline.find('\0', at);
    args.push_back(cmdline.substr(at, end - at));
    at = end + 1;
  }
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i].rfind(':', 0) == 0) xDisplay_ = args[i];
    if (args[i] == "-auth" && i + 1 < args.size()) xAuthority_ = args[i + 1];
  }
  // Display ":5" has its socket at /tmp/.X11-unix/X5.
  const std::string xSocket = "/tmp/.X11-unix/X" + xDisplay_.substr(1);
  ok_ = !xDisplay_.empty() && Eventually([&] { return std::filesystem::exists(xSocket); }, 20000);
}

Compositor::~Compositor() {
  // dbus-run-session leaves its bus behind when it is ended.
  pid_t bus = FindProcess("dbus-daemon", dir_.path().string());
  if (bus > 0) kill(bus, SIGTERM);
  if (mutter_ > 0) kill(mutter_, SIGTERM);
  if (started_ > 0) {
    kill(started_, SIGTERM);
    waitpid(started_, nullptr, 0);
  }
  // mutter is not our child, so waitpid cannot wait for it; signal 0 only asks whether the pid
  // still exists. Waiting here lets it end before dir_ is destroyed.
  if (mutter_ > 0) Eventually([&] { return kill(mutter_, 0) != 0; }, 5000);
}

}  // namespace vorl::test
