#pragma once
// Which window manager runs on an X display, as far as minimising goes: none
// at all (no client redirects the root's children), i3 (which names itself
// and marks the root with its IPC socket, and has no minimised state), one
// that says it cannot hide windows (no _NET_WM_STATE_HIDDEN among what it
// supports), or one that can.
#include <string>

namespace vorl {

enum class X11Minimizing { NoWindowManager, CannotMinimize, Minimizes, CannotTell };

struct X11WindowManager {
  X11Minimizing minimizing = X11Minimizing::CannotTell;
  std::string name;  // as it names itself (_NET_WM_NAME of its check window); may be empty
};

// Asks the X server at `display` (a connection of its own).
X11WindowManager X11WindowManagerOn(const std::string& display);

}  // namespace vorl
