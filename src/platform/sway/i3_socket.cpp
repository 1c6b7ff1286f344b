/*
 * Finds the path of i3's socket and gives it back only after a connection to it has succeeded.
 */
#include "platform/sway/i3_socket.h"

#include "platform/sway/sway_ipc.h"
#include "xcb/x_connection.h"

namespace vorl::sway {
namespace {

std::string OnTheRootWindow(const std::string& display) {
  if (display.empty()) return {};
  XConnection x(display.c_str());
  if (!x.ok()) return {};
  return x.Text(x.root(), x.Atom("I3_SOCKET_PATH"));
}

}  // namespace

std::string I3SocketPath(const char* i3sock, const std::string& x11Display, std::chrono::milliseconds limit) {
  // A path given in `i3sock` is the only one tried; the root window is not asked if that one
  // fails.
  std::string path = i3sock && *i3sock ? i3sock : OnTheRootWindow(x11Display);
  if (path.empty() || !SwayIpc(path, Clock::now() + limit).ok()) return {};
  return path;
}

}  // namespace vorl::sway
