/*
 * Listens on a Unix socket and gives each accepted connection a thread of its own running Serve.
 * That thread answers the first `answered_` requests in sway's framing, then repeats its mode's
 * misbehaviour until told to stop. The threads share `stop_`, and their waits for input are short
 * so that they notice it soon. The destructor sets it and joins them all before it closes the
 * listening socket.
 */
#include "support/stalling_peer.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>

namespace vorl::test {
namespace {

// Waits a little for `fd` to be readable; false when it is not, or on stop.
bool Readable(int fd, int ms) {
  pollfd p{fd, POLLIN, 0};
  // A hang-up or an error also makes poll return above 0, so the recv that follows is what finds
  // the connection ended.
  return poll(&p, 1, ms) > 0;
}

std::string SwayMessage(std::uint32_t type, const std::string& payload) {
  std::string m = "i3-ipc";
  // The header is 14 bytes: 6 of magic, then length and type, 4 each in the machine's own byte
  // order. Serve takes it apart by the same offsets.
  std::uint32_t head[2] = {static_cast<std::uint32_t>(payload.size()), type};
  m.append(reinterpret_cast<const char*>(head), sizeof head);
  return m + payload;
}

}  // namespace

StallingPeer::StallingPeer(std::string path, Mode mode, int answered)
    : path_(std::move(path)), mode_(mode), answered_(answered) {
  fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::strncpy(addr.sun_path, path_.c_str(), sizeof addr.sun_path - 1);
  if (fd_ >= 0 && (bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd_, 16) != 0)) {
    close(fd_);
    // ok() tells of the failure by this value, and no thread is started.
    fd_ = -1;
  }
  if (fd_ < 0) return;
  acceptor_ = std::thread([this] {
    while (!stop_) {
      if (!Readable(fd_, 50)) continue;
      int c = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (c >= 0) connections_.emplace_back([this, c] { Serve(c); });
    }
  });
}

StallingPeer::~StallingPeer() {
  stop_ = true;
  // The acceptor goes first: it alone adds to `connections_`, so the loop below walks a vector
  // that no longer changes.
  if (acceptor_.joinable()) acceptor_.join();
  for (std::thread& t : connections_) t.join();
  if (fd_ >= 0) close(fd_);
  unlink(path_.c_str());
}

void StallingPeer::Serve(int c) {
  // The requests it answers properly first, each read whole.
  for (int i = 0; i < answered_ && !stop_;) {
    char head[14];
    std::size_t got = 0;
    // A stream socket may deliver the header in pieces, so it is gathered until whole.
    while (got < sizeof head && !stop_) {
      if (!Readable(c, 50)) continue;
      ssize_t n = recv(c, head + got, sizeof head - got, 0);
      if (n <= 0) {
        close(c);
        return;
      }
      got += static_cast<std::size_t>(n);
    }
    std::uint32_t length = 0, type = 0;
    std::memcpy(&length, head + 6, 4);
    std::memcpy(&type, head + 10, 4);
    std::string payload;
    while (payload.size() < length && !stop_) {
      if (!Readable(c, 50)) continue;
      char buf[4096];
      // Never asks for more than this payload still lacks, so the start of a following request
      // stays in the socket.
      ssize_t n = recv(c, buf, std::min(sizeof buf, length - payload.size()), 0);
      if (n <= 0) break;
      payload.append(buf, static_cast<std::size_t>(n));
    }
    std::string answer = SwayMessage(type, type == 2 ? R"({"success": true})" : R"([{"success": true}])");
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE that
    // would end the test program.
    send(c, answer.data(), answer.size(), MSG_NOSIGNAL);
    ++i;
  }
  const std::string part = SwayMessage(0, std::string(1000, 'x'));
  std::size_t at = 0;
  while (!stop_) {
    // Whatever comes in is taken, so that the other side never blocks on us.
    char sink[4096];
    while (Readable(c, 0) && recv(c, sink, sizeof sink, MSG_DONTWAIT) > 0) {
    }
    switch (mode_) {
      case Mode::Silent:
        Readable(c, 50);
        break;
      case Mode::Trickle:
        // The message is 14 + 1000 bytes and starts over at its header after the last one. At 20
        // ms a byte, one whole message takes about 20 seconds, though the connection never falls
        // quiet for long.
        send(c, part.data() + at % part.size(), 1, MSG_NOSIGNAL);
        ++at;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        break;
      case Mode::Flood: {
        // A message announced ever larger than it is, then bytes for ever.
        static const std::string head = SwayMessage(0, "").substr(0, 6) + std::string("\xff\xff\x0f\x00", 4) +
                                        std::string(4, '\0');
        // Only the first chunk carries the header; the later ones are bare filler.
        const std::string chunk = at == 0 ? head + std::string(65536, '[') : std::string(65536, '[');
        ++at;
        // MSG_DONTWAIT keeps a full socket buffer from blocking this thread, which would then miss
        // `stop_`; the short wait keeps the retries from spinning.
        if (send(c, chunk.data(), chunk.size(), MSG_NOSIGNAL | MSG_DONTWAIT) < 0) Readable(c, 5);
        break;
      }
      case Mode::HugeAnnounce: {
        // The header goes out once, announcing 4294967280 bytes of which none follow.
        if (at++ == 0) {
          std::string head = "i3-ipc";
          std::uint32_t huge[2] = {0xfffffff0u, 0};
          head.append(reinterpret_cast<const char*>(huge), sizeof huge);
          send(c, head.data(), head.size(), MSG_NOSIGNAL);
        }
        Readable(c, 50);
        break;
      }
    }
  }
  close(c);
}

}  // namespace vorl::test
