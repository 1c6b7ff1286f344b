/*
 * Asks the X server on $DISPLAY for its input devices and keeps the names of those in use as
 * extension pointers; with no display, connection or reply the list is empty.
 */
#include "platform/mouse/x_pointer_devices.h"
#include "xcb/x_connection.h"
#include "xcb/x_reply.h"

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <cstdlib>

namespace vorl {

std::vector<std::string> XPointerDeviceNames() {
  std::vector<std::string> names;
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) return names;
  XConnection x(display);
  if (!x.ok()) return names;
  auto reply = OwnReply(xcb_input_list_input_devices_reply(x.get(), xcb_input_list_input_devices(x.get()), nullptr));
  if (reply) {
    const xcb_input_device_info_t* devices = xcb_input_list_input_devices_devices(reply.get());
    int count = xcb_input_list_input_devices_devices_length(reply.get());
    xcb_str_iterator_t name = xcb_input_list_input_devices_names_iterator(reply.get());
    // The names form a separate run in device order, so the iterator must step past skipped
    // devices too, or later names would pair with the wrong device.
    for (int i = 0; i < count && name.rem; ++i, xcb_str_next(&name)) {
      if (devices[i].device_use != XCB_INPUT_DEVICE_USE_IS_X_EXTENSION_POINTER) continue;
      names.emplace_back(xcb_str_name(name.data), static_cast<std::size_t>(xcb_str_name_length(name.data)));
    }
  }
  return names;
}

}  // namespace vorl
