#pragma once
// On KWin (Plasma's Wayland session): each program told of is given a
// script that places its windows as they appear, native and X11 alike,
// matched by the program's pid and its descendants. As descendants come,
// a script that knows them replaces the one before; each is unloaded once
// its program's time is up.
#include <chrono>

namespace vorl::workspace {

// Reads "PID minimized" and "PID WORKSPACE" lines on standard input until
// it ends and every program's time is up. Nonzero when KWin's scripting
// cannot be reached.
int PlaceThroughKWin(std::chrono::milliseconds limit);

}  // namespace vorl::workspace
