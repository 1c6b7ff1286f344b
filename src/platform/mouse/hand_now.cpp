/*
 * Reads back the left-handed state from the place a start would write it. The route picks the
 * source: a GSettings key where the route has a schema, the X server's pointer map for four
 * others. Xfconf, KWin and sway routes give no value.
 */
#include "platform/mouse/hand_now.h"

#include <poll.h>

#include <gio/gio.h>
#include <xcb/xcbext.h>

#include <cstdlib>

#include "platform/mouse/desktop_mouse.h"
#include "xcb/x_connection.h"

namespace vorl {
namespace {

std::optional<bool> LeftHandedKey(const char* schema) {
  // g_settings_new ends the whole program when the schema is not installed, so this check must
  // come first.
  if (!HasSettingsSchema(schema)) return std::nullopt;
  g_autoptr(GSettings) settings = g_settings_new(schema);
  return g_settings_get_boolean(settings, "left-handed") != FALSE;
}

// Buttons 1 and 3 swapped in the server's map.
std::optional<bool> PointerMapSwapped(const std::string& display) {
  if (display.empty()) return std::nullopt;
  XConnection x(display.c_str());
  if (!x.ok()) return std::nullopt;
  const xcb_get_pointer_mapping_cookie_t cookie = xcb_get_pointer_mapping(x.get());
  xcb_flush(x.get());
  pollfd fd{xcb_get_file_descriptor(x.get()), POLLIN, 0};
  xcb_get_pointer_mapping_reply_t* reply = nullptr;
  // At most 20 rounds of up to 50 ms each, since xcb's blocking reply call would wait without
  // limit.
  for (int waited = 0; waited < 1000 && !reply; waited += 50) {
    void* answer = nullptr;
    if (xcb_poll_for_reply(x.get(), cookie.sequence, &answer, nullptr) && answer) {
      reply = static_cast<xcb_get_pointer_mapping_reply_t*>(answer);
      break;
    }
    if (xcb_connection_has_error(x.get())) return std::nullopt;
    poll(&fd, 1, 50);
  }
  if (!reply) return std::nullopt;
  const std::uint8_t* map = xcb_get_pointer_mapping_map(reply);
  const int buttons = xcb_get_pointer_mapping_map_length(reply);
  // Read before the free, as `map` points into the reply: 3,2,1 gives true, 1,2,3 false, two
  // buttons no value.
  const std::optional<bool> swapped = buttons >= 3 ? std::optional<bool>(map[0] == 3 && map[2] == 1) : std::nullopt;
  std::free(reply);
  return swapped;
}

}  // namespace

std::optional<bool> LeftHandedNow(const Session& session) {
  const MouseRoute route = MouseRouteTakenHere(session);
  if (const char* schema = LeftHandedSchema(route)) return LeftHandedKey(schema);
  if (route == MouseRoute::X11PointerMap || route == MouseRoute::PlasmaX11 || route == MouseRoute::LxqtSession ||
      route == MouseRoute::LxdeSession) {
    return PointerMapSwapped(session.x11Display);
  }
  return std::nullopt;
}

}  // namespace vorl
