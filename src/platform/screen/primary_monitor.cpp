/*
 * Asks RandR for the active monitors on the first screen and scans them for a primary mark. A null
 * connection, a failed request and an empty list give false, just as an unmarked layout does.
 */
#include "platform/screen/primary_monitor.h"
#include "xcb/x_reply.h"

#include <xcb/randr.h>

#include <cstdlib>

namespace vorl {

bool MarksPrimaryMonitor(xcb_connection_t* connection) {
  if (!connection) return false;
  xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  auto reply = OwnReply(xcb_randr_get_monitors_reply(connection, xcb_randr_get_monitors(connection, root, 1), nullptr));
  if (!reply) return false;
  bool marked = false;
  for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem; xcb_randr_monitor_info_next(&it)) {
    marked = marked || it.data->primary;
  }
  return marked;
}

}  // namespace vorl
