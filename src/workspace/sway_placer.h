#pragma once
// On sway: the first new window of each program told of goes to the
// workspace asked for, or to the scratchpad (sway has no minimised state),
// matched by the program's pid and its descendants. Every exchange with sway
// has a deadline: a sway that stalls, trickles or floods holds it no longer
// than its programs' limits.
#include <chrono>

namespace vorl::workspace {

// Reads "PID WORKSPACE" and "PID scratchpad" lines on standard input until it
// ends and every program's time is up. Nonzero when sway cannot be reached
// at `socketPath`, or goes.
int PlaceThroughSway(const char* socketPath, std::chrono::milliseconds limit);

}  // namespace vorl::workspace
