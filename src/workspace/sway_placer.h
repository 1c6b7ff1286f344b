#pragma once
// On sway and on i3: the first new window of each program told of goes to
// the workspace asked for, or to the scratchpad (neither has a minimised
// state), matched by the program's pid and its descendants. Every exchange
// with the compositor has a deadline: one that stalls, trickles or floods
// holds it no longer than its programs' limits.
#include <chrono>

namespace vorl::workspace {

// Reads "PID WORKSPACE" and "PID scratchpad" lines on standard input until it
// ends and every program's time is up. Nonzero when sway cannot be reached
// at `socketPath`, or goes.
int PlaceThroughSway(const char* socketPath, std::chrono::milliseconds limit);

// As on sway, on i3, which speaks sway's IPC but names a new window by its
// X id alone: its program is the window's owner, asked of the X server at
// `display`. Nonzero also when that display cannot be reached.
int PlaceThroughI3(const char* socketPath, const char* display, std::chrono::milliseconds limit);

}  // namespace vorl::workspace
