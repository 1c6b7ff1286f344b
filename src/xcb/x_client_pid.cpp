/*
 * Asks the X server about one resource, waits for the reply and takes the first pid in it.
 */
#include "xcb/x_client_pid.h"

#include <xcb/res.h>

#include "xcb/x_connection.h"
#include "xcb/x_reply.h"

namespace vorl {

pid_t LocalClientPid(XConnection& x, std::uint32_t resource) {
  xcb_res_client_id_spec_t spec{resource, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
  // No error is asked for, so a failed query shows as a null reply.
  auto reply = OwnReply(xcb_res_query_client_ids_reply(x.get(), xcb_res_query_client_ids(x.get(), 1, &spec), nullptr));
  if (!reply) return 0;
  for (auto it = xcb_res_query_client_ids_ids_iterator(reply.get()); it.rem; xcb_res_client_id_value_next(&it)) {
    // An entry without a value is passed over, as there is no first word to read.
    if ((it.data->spec.mask & XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID) && xcb_res_client_id_value_value_length(it.data) >= 1) {
      return static_cast<pid_t>(*xcb_res_client_id_value_value(it.data));
    }
  }
  return 0;
}

}  // namespace vorl
