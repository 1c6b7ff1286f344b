/*
 * Connects to a Unix stream socket in the constructor, then frames outgoing payloads in Send and
 * unframes incoming ones in Read. A failed connection leaves fd_ at -1, which both check before
 * touching the socket. Both loop over partial transfers and block until a whole message has passed
 * or the socket fails.
 */
#include "workspace/sway_ipc.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vorl::workspace {
namespace {

constexpr char kMagic[] = {'i', '3', '-', 'i', 'p', 'c'};
// Read checks the length against this before it resizes the payload, as a 32-bit length could
// otherwise ask for almost 4 GiB.
constexpr std::uint32_t kLongestPayload = 16 * 1024 * 1024;

}  // namespace

SwayIpc::SwayIpc(const std::string& socketPath) {
  sockaddr_un address{};
  // A path that fills sun_path leaves no room for the terminating null, which comes from the
  // zeroed address.
  if (socketPath.empty() || socketPath.size() >= sizeof address.sun_path) return;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, socketPath.data(), socketPath.size());
  fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd_ >= 0 && connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(fd_);
    fd_ = -1;
  }
}

SwayIpc::~SwayIpc() {
  if (fd_ >= 0) close(fd_);
}

bool SwayIpc::Send(std::uint32_t type, const std::string& payload) {
  if (fd_ < 0) return false;
  std::string message(kMagic, sizeof kMagic);
  std::uint32_t header[2] = {static_cast<std::uint32_t>(payload.size()), type};
  message.append(reinterpret_cast<const char*>(header), sizeof header);
  message += payload;
  for (std::size_t sent = 0; sent < message.size();) {
    // MSG_NOSIGNAL turns a closed peer into an error return here instead of a SIGPIPE that would
    // end the process.
    ssize_t n = send(fd_, message.data() + sent, message.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

bool SwayIpc::ReadExactly(char* to, std::size_t size) {
  for (std::size_t got = 0; got < size;) {
    ssize_t n = read(fd_, to + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    // Zero is the end of the stream: a message cut short counts as none.
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

std::optional<IpcMessage> SwayIpc::Read() {
  if (fd_ < 0) return std::nullopt;
  char head[sizeof kMagic + 8];
  if (!ReadExactly(head, sizeof head) || std::memcmp(head, kMagic, sizeof kMagic) != 0) return std::nullopt;
  std::uint32_t length = 0;
  IpcMessage message;
  std::memcpy(&length, head + sizeof kMagic, 4);
  std::memcpy(&message.type, head + sizeof kMagic + 4, 4);
  if (length > kLongestPayload) return std::nullopt;
  message.payload.resize(length);
  if (!ReadExactly(message.payload.data(), length)) return std::nullopt;
  return message;
}

}  // namespace vorl::workspace
