/*
 * Exchanges text lines with whoever drives the helper: answers go out whole, and input is cut at
 * newlines with the unfinished rest kept between reads.
 */
#include "process/request_input.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace vorl {

void SendAnswer(const std::string& line) {
  if (send(0, line.data(), line.size(), MSG_NOSIGNAL | MSG_DONTWAIT) < 0 && errno == ENOTSOCK) {
    (void)!write(1, line.data(), line.size());
  }
}

std::vector<std::string> RequestInput::Read() {
  std::vector<std::string> lines;
  char buf[4096];
  ssize_t n = read(0, buf, sizeof buf);
  if (n <= 0) {
    open_ = false;
    return lines;
  }
  pending_.append(buf, static_cast<std::size_t>(n));
  // Reading "ab\ncd" yields "ab" and leaves "cd" for the next read to complete.
  for (std::size_t nl; (nl = pending_.find('\n')) != std::string::npos;) {
    lines.push_back(pending_.substr(0, nl));
    pending_.erase(0, nl + 1);
  }
  return lines;
}

}  // namespace vorl
