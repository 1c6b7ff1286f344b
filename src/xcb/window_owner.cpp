/*
 * Prefers the pid the window states itself, and asks the server when that is absent or zero.
 */
#include "xcb/window_owner.h"

#include "xcb/x_client_pid.h"
#include "xcb/x_connection.h"

namespace vorl {

pid_t WindowOwnerPid(XConnection& x, xcb_window_t w) {
  auto pids = x.Values(w, x.Atom("_NET_WM_PID"), XCB_ATOM_CARDINAL);
  if (!pids.empty() && pids.front() > 0) return static_cast<pid_t>(pids.front());
  return LocalClientPid(x, w);
}

}  // namespace vorl
