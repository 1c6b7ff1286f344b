/*
 * Looks for a tray in two places: the owner of the X screen's tray selection and, only if there is
 * none, the owner of the watcher's name on the session bus. Each side connects at its first look
 * and keeps its connection, and a side that fails is not tried again. News builds on what Present
 * set up, so it is asked afterwards.
 */
#include "platform/awaited/tray_probe.h"

#include <gio/gio.h>
#include <xcb/xfixes.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/session/session_bus.h"
#include "platform_api/waits.h"
#include "xcb/x_reply.h"

namespace vorl {
namespace {

constexpr const char* kWatcher = "org.kde.StatusNotifierWatcher";
// Given separately to the watch and to the question, so a first look at a mute bus can spend 2000
// ms on these two.
constexpr std::chrono::milliseconds kBusLimit{1000};

}  // namespace

TrayProbe::~TrayProbe() {
  watcherNews_.reset();
  g_clear_object(&bus_);
}

bool TrayProbe::Present() { return SystemTrayOwned() || StatusNotifierWatcherOwned(); }

WaitNews TrayProbe::News() const {
  WaitNews news;
  // A connection without selection events leaves the news incomplete, so the wait keeps looking at
  // intervals.
  const bool xDone = !x_ || xTold_;
  if (x_ && xTold_) news.descriptors.push_back(xcb_get_file_descriptor(x_->get()));
  const int watcher = watcherNews_ ? watcherNews_->Descriptor() : -1;
  if (watcher >= 0) news.descriptors.push_back(watcher);
  news.complete = xDone && (!bus_ || watcher >= 0);
  news.calm = kLookAgain;
  return news;
}

void TrayProbe::ConnectX() {
  // Set ahead of the early returns, so each of them counts as failed; cleared once the connection
  // stands.
  xFailed_ = true;
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) return;
  int screen = 0;
  x_ = std::make_unique<XConnection>(nullptr, &screen);
  if (!x_->ok()) {
    x_.reset();
    return;
  }
  xFailed_ = false;
  std::string name = "_NET_SYSTEM_TRAY_S" + std::to_string(screen);
  // The 0 has the server create the atom if it is new, so the selection can be watched before a
  // tray has ever run. Screen 0 gives _NET_SYSTEM_TRAY_S0.
  auto atom = OwnReply(xcb_intern_atom_reply(
      x_->get(), xcb_intern_atom(x_->get(), 0, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr));
  if (atom) selection_ = atom->atom;
  if (selection_ == XCB_ATOM_NONE) return;
  // Told of every change of owner; where the server lacks XFixes, looked at.
  auto version = OwnReply(xcb_xfixes_query_version_reply(
      x_->get(), xcb_xfixes_query_version(x_->get(), XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION), nullptr));
  if (!version) return;
  const std::uint32_t mask = XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                             XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                             XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE;
  // Waits for the server's verdict, so the events are selected before the owner is first asked
  // for.
  auto error = OwnReply(xcb_request_check(
      x_->get(), xcb_xfixes_select_selection_input_checked(x_->get(), x_->root(), selection_, mask)));
  xTold_ = !error;
}

bool TrayProbe::TakeXEvents() {
  bool any = false;
  while (OwnReply(xcb_poll_for_event(x_->get()))) any = true;
  return any;
}

bool TrayProbe::SystemTrayOwned() {
  if (!x_ && !xFailed_) ConnectX();
  if (!x_ || selection_ == XCB_ATOM_NONE) return false;
  for (;;) {
    TakeXEvents();
    auto owner =
        OwnReply(xcb_get_selection_owner_reply(x_->get(), xcb_get_selection_owner(x_->get(), selection_), nullptr));
    if (xcb_connection_has_error(x_->get())) {
      // A server that has gone tells nothing more, and owns nothing.
      x_.reset();
      xFailed_ = true;
      return false;
    }
    // A change told while asking could be newer than the answer.
    if (!TakeXEvents()) return owner && owner->owner != XCB_WINDOW_NONE;
  }
}

bool TrayProbe::StatusNotifierWatcherOwned() {
  if (!busTried_) {
    busTried_ = true;
    bus_ = SharedSessionBus();
    if (bus_) {
      watcherNews_ = std::make_unique<BusNews>(
          bus_, std::vector<BusSignal>{{"org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                 "NameOwnerChanged", kWatcher}},
          kBusLimit);
    }
  }
  if (!bus_) return false;
  if (watcherNews_) watcherNews_->Take();
  g_autoptr(GError) error = nullptr;
  g_autoptr(GVariant) reply = g_dbus_connection_call_sync(
      bus_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
      g_variant_new("(s)", kWatcher), G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE,
      static_cast<int>(kBusLimit.count()), nullptr, &error);
  if (!reply) {
    // A bus that has stopped answering is not asked again on every look.
    if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_TIMED_OUT)) {
      // With both gone, News no longer counts the bus among what must tell.
      watcherNews_.reset();
      g_clear_object(&bus_);
    }
    return false;
  }
  // GVariant writes a gboolean, which is an int, so a C++ bool would be too small here.
  gboolean owned = FALSE;
  g_variant_get(reply, "(b)", &owned);
  return owned;
}

}  // namespace vorl
