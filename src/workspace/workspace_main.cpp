// vorlboot-workspace: places native windows where the X11 helper cannot, on
// sway through its IPC (sway_placer.h) and on KWin through its scripting
// (kwin_placer.h), reading the chooser's request lines on standard input.
//
//   vorlboot-workspace [--limit-ms N]
#include <cstdlib>

#include "contract/helpers.h"
#include "workspace/kwin_placer.h"
#include "workspace/sway_placer.h"

int main(int argc, char** argv) {
  const std::chrono::milliseconds limit = vorl::contract::MinimizeLimitFrom(argc, argv);
  const char* socketPath = std::getenv("SWAYSOCK");
  // Started where sway is not: on KWin, which places windows through its scripting.
  if (!socketPath || !*socketPath) return vorl::workspace::PlaceThroughKWin(limit);
  return vorl::workspace::PlaceThroughSway(socketPath, limit);
}
