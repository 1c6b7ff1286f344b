#pragma once
// A peer on a Unix socket of the test's own that takes every connection and
// then misbehaves as a sick bus, compositor or sway does: says nothing,
// trickles a byte at a time, floods, or announces a reply larger than any.
// It can first answer a number of requests properly (sway's framing), so
// that the misbehaviour comes where the test wants it.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace vorl::test {

class StallingPeer {
 public:
  enum class Mode { Silent, Trickle, Flood, HugeAnnounce };
  // `answered`: sway requests answered with a success before it misbehaves.
  StallingPeer(std::string path, Mode mode, int answered = 0);
  ~StallingPeer();
  StallingPeer(const StallingPeer&) = delete;
  StallingPeer& operator=(const StallingPeer&) = delete;
  bool ok() const { return fd_ >= 0; }
  const std::string& path() const { return path_; }

 private:
  void Serve(int connection);
  std::string path_;
  Mode mode_;
  int answered_;
  int fd_ = -1;
  std::atomic<bool> stop_{false};
  std::thread acceptor_;
  std::vector<std::thread> connections_;
};

}  // namespace vorl::test
