#pragma once
// Who made a window: the process that owns its X connection, asked of the X
// server's resource extension when the window does not say, and how that
// process stands to a program we started.
#include <sys/types.h>

#include <string>

#include "xcb/x_connection.h"

namespace vorl::minimize {

// The window's _NET_WM_PID, else the local client's pid the X server knows; 0 when neither.
pid_t OwnerPid(XConnection& x, xcb_window_t w);

// True when `pid` is `ancestor` or one of its descendants.
bool IsSameOrDescendant(pid_t pid, pid_t ancestor);

// The DESKTOP_STARTUP_ID the process was started with; empty when none or unreadable.
std::string StartupIdOfProcess(pid_t pid);

}  // namespace vorl::minimize
