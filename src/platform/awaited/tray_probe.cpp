#include "platform/awaited/tray_probe.h"

#include <gio/gio.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/session/session_bus.h"
#include "xcb/x_reply.h"

namespace vorl {

TrayProbe::~TrayProbe() {
  g_clear_object(&bus_);
}

bool TrayProbe::Present() { return SystemTrayOwned() || StatusNotifierWatcherOwned(); }

bool TrayProbe::SystemTrayOwned() {
  if (!x_ && !xFailed_) {
    const char* display = std::getenv("DISPLAY");
    int screen = 0;
    if (display && *display) x_ = std::make_unique<XConnection>(nullptr, &screen);
    if (!x_ || !x_->ok()) {
      x_.reset();
      xFailed_ = true;
      return false;
    }
    std::string name = "_NET_SYSTEM_TRAY_S" + std::to_string(screen);
    auto atom = OwnReply(xcb_intern_atom_reply(
        x_->get(), xcb_intern_atom(x_->get(), 0, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr));
    if (atom) selection_ = atom->atom;
  }
  if (!x_ || selection_ == XCB_ATOM_NONE) return false;
  auto owner =
      OwnReply(xcb_get_selection_owner_reply(x_->get(), xcb_get_selection_owner(x_->get(), selection_), nullptr));
  return owner && owner->owner != XCB_WINDOW_NONE;
}

bool TrayProbe::StatusNotifierWatcherOwned() {
  if (!busTried_) {
    busTried_ = true;
    bus_ = SharedSessionBus();
  }
  if (!bus_) return false;
  g_autoptr(GError) error = nullptr;
  g_autoptr(GVariant) reply = g_dbus_connection_call_sync(
      bus_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
      g_variant_new("(s)", "org.kde.StatusNotifierWatcher"), G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, 1000,
      nullptr, &error);
  if (!reply) {
    // A bus that has stopped answering is not asked again on every look.
    if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_TIMED_OUT)) g_clear_object(&bus_);
    return false;
  }
  gboolean owned = FALSE;
  g_variant_get(reply, "(b)", &owned);
  return owned;
}

}  // namespace vorl
