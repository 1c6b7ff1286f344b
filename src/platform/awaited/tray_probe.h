#pragma once
// Whether a tray is there for a program's icon: an owner of the X screen's
// system tray selection, or of the StatusNotifier watcher on the session bus.
#include <xcb/xcb.h>

#include <memory>
#include <string>

#include "xcb/x_connection.h"

struct _GDBusConnection;

namespace vorl {

class TrayProbe {
 public:
  TrayProbe() = default;
  ~TrayProbe();
  TrayProbe(const TrayProbe&) = delete;
  TrayProbe& operator=(const TrayProbe&) = delete;

  bool Present();

 private:
  bool SystemTrayOwned();
  bool StatusNotifierWatcherOwned();

  std::unique_ptr<XConnection> x_;
  xcb_atom_t selection_ = XCB_ATOM_NONE;
  bool xFailed_ = false;
  // Taken once: where there is no bus, it is not looked for on every look.
  _GDBusConnection* bus_ = nullptr;
  bool busTried_ = false;
};

}  // namespace vorl
