/*
 * Sends commands to sway over a non-blocking Unix socket and judges the JSON that comes back.
 * Received bytes gather in buffer_ through Fill, and Whole cuts one message at a time off its
 * front; ReadReady does this once without waiting, and Read repeats it with a wait in Ready
 * between rounds. Errors that end the stream or leave it out of step go to Close, so a negative
 * fd_ is the one mark of a dead connection, and nothing here reopens it.
 */
#include "platform/sway/sway_ipc.h"
#include "platform/sway/json.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vorl::sway {
namespace {

// Single characters rather than a string literal, so sizeof counts 6 with no NUL and kHead comes
// to 14.
constexpr char kMagic[] = {'i', '3', '-', 'i', 'p', 'c'};
constexpr std::size_t kHead = sizeof kMagic + 8;

// Waits until `fd` is ready for `events` or the deadline passes.
bool Ready(int fd, short events, Clock::time_point deadline) {
  for (;;) {
    // Rounded up: with 0.4 ms left, rounding down would give up before the deadline, and
    // RunCommand, which compares the clock with it, would report Refused instead of NoAnswer.
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // A negative timeout would make poll wait without end.
    if (left < 0) left = 0;
    pollfd p{fd, events, 0};
    int n = poll(&p, 1, static_cast<int>(left));
    // An error or a hangup counts as ready too; the call that follows on the socket then reports
    // it.
    if (n > 0) return true;
    if (n == 0 || errno != EINTR) return false;
  }
}

}  // namespace

SwayIpc::SwayIpc(const std::string& socketPath, Clock::time_point deadline) {
  sockaddr_un address{};
  // A path that fills sun_path is turned down as well, which leaves room for the closing NUL that
  // the zeroed address supplies.
  if (socketPath.empty() || socketPath.size() >= sizeof address.sun_path) return;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, socketPath.data(), socketPath.size());
  fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd_ < 0) return;
  if (connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return;
  // A full backlog: the connection is made once the peer takes it, or never.
  int error = 0;
  socklen_t length = sizeof error;
  if (errno != EAGAIN && errno != EINPROGRESS) {
    Close();
  } else if (!Ready(fd_, POLLOUT, deadline) || getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length) != 0 ||
             error != 0) {
    Close();
  }
}

SwayIpc::~SwayIpc() { Close(); }

void SwayIpc::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  buffer_.clear();
}

bool SwayIpc::Send(std::uint32_t type, const std::string& payload, Clock::time_point deadline) {
  if (fd_ < 0) return false;
  std::string message(kMagic, sizeof kMagic);
  // The length counts the payload alone, not the 14 bytes before it, and both numbers go out in
  // the machine's own byte order.
  std::uint32_t header[2] = {static_cast<std::uint32_t>(payload.size()), type};
  message.append(reinterpret_cast<const char*>(header), sizeof header);
  message += payload;
  for (std::size_t sent = 0; sent < message.size();) {
    // MSG_NOSIGNAL turns a vanished peer into an EPIPE error; otherwise SIGPIPE would by default
    // end the process.
    ssize_t n = send(fd_, message.data() + sent, message.size() - sent, MSG_NOSIGNAL);
    if (n > 0) {
      sent += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && Ready(fd_, POLLOUT, deadline)) {
      continue;
    } else {
      // Part of the message may already be out, so a later one would be read as its remainder.
      Close();
      return false;
    }
  }
  return true;
}

bool SwayIpc::Fill() {
  char chunk[16384];
  for (;;) {
    ssize_t n = recv(fd_, chunk, sizeof chunk, 0);
    if (n > 0) {
      // The bound is tested after the append, so buffer_ can pass it by less than one chunk.
      buffer_.append(chunk, static_cast<std::size_t>(n));
      // Enough for the message being read; the rest waits in the socket.
      if (buffer_.size() >= kHead + kLongestEvent) return true;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // An emptied socket is the good outcome; zero bytes means the peer ended.
    return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
  }
}

// None has two meanings here: more bytes are needed, or the stream was bad and is now closed.
// Callers tell them apart by fd_.
std::optional<IpcMessage> SwayIpc::Whole(std::size_t longest) {
  if (buffer_.size() < kHead) return std::nullopt;
  if (std::memcmp(buffer_.data(), kMagic, sizeof kMagic) != 0) {
    Close();
    return std::nullopt;
  }
  std::uint32_t length = 0;
  IpcMessage message;
  // Copied out because the numbers need not be aligned within the buffer.
  std::memcpy(&length, buffer_.data() + sizeof kMagic, 4);
  std::memcpy(&message.type, buffer_.data() + sizeof kMagic + 4, 4);
  // Judged from the head alone, before the payload is waited for. A length of 100 needs 114 bytes
  // in the buffer.
  if (length > longest) {
    Close();
    return std::nullopt;
  }
  if (buffer_.size() < kHead + length) return std::nullopt;
  message.payload = buffer_.substr(kHead, length);
  buffer_.erase(0, kHead + length);
  return message;
}

std::optional<IpcMessage> SwayIpc::ReadReady(std::size_t longest) {
  if (fd_ < 0) return std::nullopt;
  // One Fill may bring several messages, so those already buffered are handed out before the
  // socket is touched.
  if (auto message = Whole(longest)) return message;
  if (fd_ < 0) return std::nullopt;
  if (!Fill()) {
    // The peer may have sent a last message just before it ended; it is taken first because Close
    // empties the buffer. A message can thus be returned while ok() is already false.
    auto last = Whole(longest);
    Close();
    return last;
  }
  return Whole(longest);
}

std::optional<IpcMessage> SwayIpc::Read(Clock::time_point deadline, std::size_t longest) {
  for (;;) {
    if (fd_ < 0) return std::nullopt;
    if (auto message = ReadReady(longest)) return message;
    if (fd_ < 0) return std::nullopt;
    if (!Ready(fd_, POLLIN, deadline)) {
      // A reply that came late would otherwise be taken for the answer to the next request.
      Close();
      return std::nullopt;
    }
  }
}

CommandResult RunCommand(const std::string& socketPath, const std::string& command, std::chrono::milliseconds limit) {
  const Clock::time_point deadline = Clock::now() + limit;
  SwayIpc ipc(socketPath, deadline);
  // The clock tells the two failures apart: time used up is NoAnswer, an earlier failure is
  // Refused.
  if (!ipc.ok()) return Clock::now() >= deadline ? CommandResult::NoAnswer : CommandResult::Refused;
  if (!ipc.Send(kRunCommand, command, deadline)) return CommandResult::NoAnswer;
  std::optional<IpcMessage> reply = ipc.Read(deadline, kLongestReply);
  if (!reply) return Clock::now() >= deadline ? CommandResult::NoAnswer : CommandResult::Refused;
  return reply->type == kRunCommand && CommandsSucceeded(reply->payload) ? CommandResult::Done
                                                                          : CommandResult::Refused;
}

bool CommandsSucceeded(std::string_view payload) {
  auto reply = ParseJson(payload);
  // An empty list confirms nothing and counts as failure. One failed command fails them all:
  // [{"success":true},{"success":false}] gives false.
  if (!reply || reply->kind != Json::Kind::Array || reply->items.empty()) return false;
  for (const Json& result : reply->items) {
    const Json* success = result.Member("success");
    if (!success || !success->IsTrue()) return false;
  }
  return true;
}

}  // namespace vorl::sway
