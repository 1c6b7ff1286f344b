#pragma once
// Whether the X display marks one of its monitors primary. Qt takes the
// first monitor for primary when none is marked, which is then no choice of
// the user's.
#include <xcb/xcb.h>

namespace vorl {

// False as well when the server cannot tell (no RandR 1.5).
bool MarksPrimaryMonitor(xcb_connection_t* connection);

}  // namespace vorl
