#pragma once
// Whether a tray is there for a program's icon: an owner of the X screen's
// system tray selection, or of the StatusNotifier watcher on the session bus.
// Both tell when their owner changes, so a wait for them is told.
#include <xcb/xcb.h>

#include <memory>
#include <string>

#include "platform/awaited/bus_news.h"
#include "platform_api/wait_news.h"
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
  // What tells that Present may have changed; asked after Present.
  WaitNews News() const;

 private:
  bool SystemTrayOwned();
  bool StatusNotifierWatcherOwned();
  void ConnectX();
  // Reads the X events that have come; true when there were any.
  bool TakeXEvents();

  std::unique_ptr<XConnection> x_;
  xcb_atom_t selection_ = XCB_ATOM_NONE;
  bool xFailed_ = false;
  bool xTold_ = false;  // the selection's owner changes are reported
  // Taken once: where there is no bus, it is not looked for on every look.
  _GDBusConnection* bus_ = nullptr;
  bool busTried_ = false;
  std::unique_ptr<BusNews> watcherNews_;
};

}  // namespace vorl
