#include "platform/shell/minimize_watcher.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <random>

#include "contract/helpers.h"
#include "platform/shell/process_spawn.h"

namespace vorl {
bool CanMinimizeHere(const EnvLookup& env) {
  const char* display = env("DISPLAY");
  return display && *display;
}

MinimizeWatcher::MinimizeWatcher(ChildReaper& reaper, std::string helperPath, int limitMs)
    : reaper_(reaper), helperPath_(std::move(helperPath)), limitMs_(limitMs) {}

MinimizeWatcher::~MinimizeWatcher() {
  if (socket_ >= 0) close(socket_);
}

bool MinimizeWatcher::EnsureHelper() {
  if (socket_ >= 0) return true;
  if (failed_ || helperPath_.empty() || !CanMinimizeHere(std::getenv)) return false;
  int fds[2];
  // A socket, not a pipe: a helper that has already left gives an error, not SIGPIPE.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) {
    failed_ = true;
    return false;
  }
  SpawnOptions options;
  options.stdinFd = fds[1];
  options.pidOut = &helperPid_;
  int error = SpawnDetached(reaper_, helperPath_,
                            contract::MinimizeCommand(helperPath_, std::chrono::milliseconds(limitMs_)), options);
  close(fds[1]);
  if (error != 0) {
    close(fds[0]);
    failed_ = true;
    return false;
  }
  socket_ = fds[0];
  return true;
}

std::string MinimizeWatcher::NewStartupId() {
  if (!EnsureHelper()) return {};
  std::random_device random;
  return "vorlboot-" + std::to_string(getpid()) + "-" + std::to_string(++counter_) + "-" +
         std::to_string(random()) + "_TIME0";
}

void MinimizeWatcher::Watch(pid_t pid, const std::string& startupId) {
  if (socket_ < 0) return;
  std::string line = contract::RequestLine({pid, startupId});
  // A helper that is gone (no window manager) leaves the programs as they are.
  if (send(socket_, line.data(), line.size(), MSG_NOSIGNAL) < 0) {
    close(socket_);
    socket_ = -1;
    failed_ = true;
  }
}

}  // namespace vorl
