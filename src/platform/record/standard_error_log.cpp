#include "platform/record/standard_error_log.h"

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

namespace vorl {
namespace {

// A reader that left must not end the chooser: SIGPIPE is held back for the
// write and taken off again if it came.
class NoSigPipe {
 public:
  NoSigPipe() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    wasPending_ = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe_, &old_);
  }
  ~NoSigPipe() {
    if (!wasPending_) {
      const timespec none{0, 0};
      while (sigtimedwait(&pipe_, nullptr, &none) == SIGPIPE) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &old_, nullptr);
  }

 private:
  sigset_t pipe_, old_;
  bool wasPending_ = false;
};

}  // namespace

bool StandardErrorLog::Flush() {
  while (!unsent_.empty()) {
    ssize_t n = send(fd_, unsent_.data(), unsent_.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return false;
    if (n <= 0) {
      unsent_.clear();  // the reader is gone: nothing more of it will go
      return false;
    }
    unsent_.erase(0, static_cast<std::size_t>(n));
  }
  return true;
}

bool StandardErrorLog::WriteNow(const std::string& line) {
  struct stat st {};
  if (fstat(fd_, &st) != 0) return false;
  NoSigPipe quiet;
  if (S_ISSOCK(st.st_mode)) {
    // The journal's stream: what it took part of goes on before the next
    // line, so that no line is cut.
    if (!Flush()) return false;
    ssize_t n = send(fd_, line.data(), line.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (n <= 0) return false;
    unsent_ = line.substr(static_cast<std::size_t>(n));
    Flush();
    return true;
  }
  // A pipe that has room takes up to PIPE_BUF bytes at once, whole.
  pollfd p{fd_, POLLOUT, 0};
  if (poll(&p, 1, 0) != 1 || !(p.revents & POLLOUT)) return false;
  ssize_t n = write(fd_, line.data(), line.size());
  return n == static_cast<ssize_t>(line.size());
}

bool StandardErrorLog::TellDropped() {
  if (dropped_ == 0) return true;
  if (!WriteNow("vorlboot: record-dropped lines=" + std::to_string(dropped_) + "\n")) return false;
  dropped_ = 0;
  return true;
}

void StandardErrorLog::End(std::chrono::milliseconds bound) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  for (;;) {
    if (TellDropped()) {
      NoSigPipe quiet;
      Flush();
    }
    if (dropped_ == 0 && unsent_.empty()) return;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return;
    pollfd p{fd_, POLLOUT, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) < 0 && errno != EINTR) return;
    if (p.revents & (POLLERR | POLLHUP | POLLNVAL)) return;
  }
}

void StandardErrorLog::Note(const std::string& event) {
  if (!TellDropped()) {
    ++dropped_;
    return;
  }
  // One write, so that lines of programs sharing the file never interleave;
  // within what a pipe takes whole.
  std::string line = "vorlboot: " + event;
  constexpr std::size_t kLongest = PIPE_BUF - 16;
  if (line.size() > kLongest) line = line.substr(0, kLongest) + " [cut]";
  line += "\n";
  if (!WriteNow(line)) ++dropped_;
}

void OpenClosedStandardStreams() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // open() takes the lowest free descriptor: this one.
    int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != fd) close(opened);
  }
}

}  // namespace vorl
