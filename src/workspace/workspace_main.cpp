// vorlboot-workspace: places native windows where the X11 helper cannot, on
// sway and i3 through their IPC (sway_placer.h) and on KWin through its
// scripting (kwin_placer.h), reading the chooser's request lines on standard
// input.
//
//   vorlboot-workspace [--limit-ms N]
#include <cstdlib>
#include <string>

#include "contract/helpers.h"
#include "platform/sway/i3_socket.h"
#include "workspace/kwin_placer.h"
#include "workspace/sway_placer.h"

int main(int argc, char** argv) {
  const std::chrono::milliseconds limit = vorl::contract::MinimizeLimitFrom(argc, argv);
  if (const char* swaySocket = std::getenv("SWAYSOCK"); swaySocket && *swaySocket) {
    return vorl::workspace::PlaceThroughSway(swaySocket, limit);
  }
  const char* display = std::getenv("DISPLAY");
  const std::string i3Socket =
      vorl::sway::I3SocketPath(std::getenv("I3SOCK"), display ? display : "", std::chrono::seconds(1));
  if (!i3Socket.empty()) return vorl::workspace::PlaceThroughI3(i3Socket.c_str(), display, limit);
  // Started where neither is: on KWin, which places windows through its scripting.
  return vorl::workspace::PlaceThroughKWin(limit);
}
