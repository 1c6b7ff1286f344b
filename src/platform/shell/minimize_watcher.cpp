#include "platform/shell/minimize_watcher.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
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

void MinimizeWatcher::Watch(const contract::MinimizeRequest& request) {
  if (socket_ < 0) return;
  if (request.tellShown) told_[request.pid] = WindowShown::NotYet;
  std::string line = contract::RequestLine(request);
  // A helper that is gone (no window manager) leaves the programs as they are.
  if (send(socket_, line.data(), line.size(), MSG_NOSIGNAL) < 0) {
    close(socket_);
    socket_ = -1;
    failed_ = true;
  }
}

}  // namespace vorl

namespace vorl {

void MinimizeWatcher::ReadAnswers() {
  char buf[512];
  for (;;) {
    ssize_t n = recv(socket_, buf, sizeof buf, MSG_DONTWAIT);
    if (n > 0) {
      answers_.append(buf, static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) break;
    // The helper has ended: what it has not told, it never will.
    close(socket_);
    socket_ = -1;
    failed_ = true;
    break;
  }
  for (std::size_t nl; (nl = answers_.find('\n')) != std::string::npos;) {
    std::string line = answers_.substr(0, nl);
    answers_.erase(0, nl + 1);
    if (auto pid = contract::ParseShownLine(line)) {
      told_[*pid] = WindowShown::Yes;
    } else if (auto missed = contract::ParseMissedLine(line)) {
      told_[*missed] = WindowShown::CannotTell;
    }
  }
}

WindowShown MinimizeWatcher::Shown(pid_t pid) {
  if (socket_ >= 0) ReadAnswers();
  auto it = told_.find(pid);
  if (it == told_.end()) return WindowShown::CannotTell;
  if (it->second == WindowShown::NotYet && socket_ < 0) it->second = WindowShown::CannotTell;
  return it->second;
}

}  // namespace vorl
