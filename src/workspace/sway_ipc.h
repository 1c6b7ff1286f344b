#pragma once
// sway's IPC socket: "i3-ipc", a length, a type, then JSON.
#include <cstdint>
#include <optional>
#include <string>

namespace vorl::workspace {

inline constexpr std::uint32_t kRunCommand = 0;
inline constexpr std::uint32_t kSubscribe = 2;
inline constexpr std::uint32_t kWindowEvent = 0x80000003;

struct IpcMessage {
  std::uint32_t type = 0;
  std::string payload;
};

class SwayIpc {
 public:
  explicit SwayIpc(const std::string& socketPath);
  ~SwayIpc();
  SwayIpc(const SwayIpc&) = delete;
  SwayIpc& operator=(const SwayIpc&) = delete;

  bool ok() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  bool Send(std::uint32_t type, const std::string& payload);
  // The next message, waiting for it; none once the socket has ended.
  std::optional<IpcMessage> Read();

 private:
  bool ReadExactly(char* to, std::size_t size);
  int fd_ = -1;
};

}  // namespace vorl::workspace
