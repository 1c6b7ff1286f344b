/*
 * Finds the process behind a window in two steps: the pid the window states itself wins, and the X
 * server is asked only when that is absent or 0.
 */
#include "minimize/window_owner.h"
#include "xcb/x_reply.h"

#include <xcb/res.h>

#include <cstdlib>
#include <memory>

namespace vorl::minimize {

pid_t OwnerPid(XConnection& x, xcb_window_t w) {
  auto pids = x.Values(w, x.Atom("_NET_WM_PID"), XCB_ATOM_CARDINAL);
  if (!pids.empty() && pids.front() > 0) return static_cast<pid_t>(pids.front());
  xcb_res_client_id_spec_t spec{w, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
  auto reply = OwnReply(xcb_res_query_client_ids_reply(x.get(), xcb_res_query_client_ids(x.get(), 1, &spec), nullptr));
  if (!reply) return 0;
  for (auto it = xcb_res_query_client_ids_ids_iterator(reply.get()); it.rem; xcb_res_client_id_value_next(&it)) {
    // The mask is checked before the value is read as a pid, since an id of another kind holds
    // something else.
    if ((it.data->spec.mask & XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID) && xcb_res_client_id_value_value_length(it.data) >= 1) {
      return static_cast<pid_t>(*xcb_res_client_id_value_value(it.data));
    }
  }
  return 0;
}

}  // namespace vorl::minimize
