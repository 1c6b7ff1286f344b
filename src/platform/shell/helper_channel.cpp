/*
 * Keeps one socket to a helper process, started by Ensure, and passes lines of text over it
 * without blocking. Send writes a request and keeps the tail that did not fit in unsent_; Flush,
 * run by the next Send or Receive, pushes that tail out. A broken connection closes the socket and
 * sets failed_, after which Ensure does not start the helper again.
 */
#include "platform/shell/helper_channel.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "platform/shell/process_spawn.h"

namespace vorl {

HelperChannel::~HelperChannel() { Close(); }

void HelperChannel::Close() {
  if (socket_ >= 0) close(socket_);
  socket_ = -1;
}

bool HelperChannel::Ensure() {
  if (socket_ >= 0) return true;
  if (failed_ || command_.empty() || command_.front().empty()) return false;
  int fds[2];
  // A socket, not a pipe: a helper that has already left gives an error, not SIGPIPE.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) {
    failed_ = true;
    return false;
  }
  SpawnOptions options;
  options.stdinFd = fds[1];
  options.pidOut = &pid_;
  int error = SpawnDetached(reaper_, command_.front(), command_, options);
  // The child has its own copy; while ours stayed open, the helper's exit would not show as end of
  // stream on fds[0].
  close(fds[1]);
  if (error != 0) {
    close(fds[0]);
    failed_ = true;
    return false;
  }
  socket_ = fds[0];
  return true;
}

bool HelperChannel::Flush() {
  while (socket_ >= 0 && !unsent_.empty()) {
    ssize_t n = send(socket_, unsent_.data(), unsent_.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
      unsent_.erase(0, static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      return false;
    } else {
      Close();
      failed_ = true;
    }
  }
  return socket_ >= 0;
}

bool HelperChannel::Send(const std::string& line) {
  // The tail of an earlier line has to leave first, or the two would mix in the stream.
  if (socket_ < 0 || !Flush()) return false;
  ssize_t n;
  do {
    n = send(socket_, line.data(), line.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  } while (n < 0 && errno == EINTR);
  if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return false;
  if (n < 0) {
    Close();
    failed_ = true;
    return false;
  }
  // Lines are never cut: what it did not take yet goes before the next.
  unsent_ = line.substr(static_cast<std::size_t>(n));
  return true;
}

bool HelperChannel::Receive(std::vector<std::string>& lines) {
  Flush();
  char buf[512];
  while (socket_ >= 0) {
    ssize_t n = recv(socket_, buf, sizeof buf, MSG_DONTWAIT);
    if (n > 0) {
      partial_.append(buf, static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) break;
    Close();
    failed_ = true;
  }
  // Runs even after the socket closed, so the helper's last answers still arrive: with "a\nbc"
  // held, "a" is handed out and "bc" waits in partial_.
  for (std::size_t nl; (nl = partial_.find('\n')) != std::string::npos;) {
    lines.push_back(partial_.substr(0, nl));
    partial_.erase(0, nl + 1);
  }
  return socket_ >= 0;
}

}  // namespace vorl
