#pragma once
// Who made a window: the process that owns its X connection, asked of the X
// server's resource extension when the window does not say.
#include <sys/types.h>
#include <xcb/xcb.h>

namespace vorl {

class XConnection;

// The window's _NET_WM_PID, else the local client's pid the X server knows; 0 when neither.
pid_t WindowOwnerPid(XConnection& x, xcb_window_t w);

}  // namespace vorl
