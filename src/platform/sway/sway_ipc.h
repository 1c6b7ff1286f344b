#pragma once
// sway's IPC socket: "i3-ipc", a length, a type, then JSON. A peer that
// stalls, trickles or floods holds no caller past its deadline, and no
// message over its size bound is taken in.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorl::sway {

using Clock = std::chrono::steady_clock;

inline constexpr std::uint32_t kRunCommand = 0;
inline constexpr std::uint32_t kSubscribe = 2;
inline constexpr std::uint32_t kWindowEvent = 0x80000003;
// A command's reply is a few bytes per command; a window event a few kB.
inline constexpr std::size_t kLongestReply = 64 * 1024;
inline constexpr std::size_t kLongestEvent = 1024 * 1024;

struct IpcMessage {
  std::uint32_t type = 0;
  std::string payload;
};

class SwayIpc {
 public:
  // Connected by `deadline`, or not ok.
  SwayIpc(const std::string& socketPath, Clock::time_point deadline);
  ~SwayIpc();
  SwayIpc(const SwayIpc&) = delete;
  SwayIpc& operator=(const SwayIpc&) = delete;

  bool ok() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  // The whole message sent by `deadline`.
  bool Send(std::uint32_t type, const std::string& payload, Clock::time_point deadline);
  // The next whole message by `deadline`. None when the deadline passed, the
  // peer ended, or it announced more than `longest`; then the socket is
  // closed, as what follows on it can no longer be read in step.
  std::optional<IpcMessage> Read(Clock::time_point deadline, std::size_t longest);
  // As Read, without waiting: what has come is taken in, and a whole message
  // returned if there is one. Check ok() for the end.
  std::optional<IpcMessage> ReadReady(std::size_t longest);

 private:
  // Takes in what can be read now; false when the peer ended or broke.
  bool Fill();
  std::optional<IpcMessage> Whole(std::size_t longest);
  void Close();
  int fd_ = -1;
  std::string buffer_;
};

// A RUN_COMMAND request and its reply within `limit`.
enum class CommandResult { Done, Refused, NoAnswer };
CommandResult RunCommand(const std::string& socketPath, const std::string& command, std::chrono::milliseconds limit);
// The reply of a RUN_COMMAND: a list with a "success" for each command.
bool CommandsSucceeded(std::string_view payload);

}  // namespace vorl::sway
