#pragma once
// Openbox on the test's own Xvfb, and a look at the windows it manages.
#include <sys/types.h>
#include <xcb/xcb.h>

#include <optional>
#include <string>

#include <vector>

#include "support/eventually.h"
#include "support/temp_dir.h"
#include "xcb/x_connection.h"

namespace vorl::test {

xcb_atom_t InternAtom(xcb_connection_t* conn, const char* name);

class WindowManager {
 public:
  // openbox, or xfwm4 or marco (each on a session bus of its own, for its settings).
  enum class Kind { Openbox, Xfwm4, Marco };
  // Waits until it manages the screen.
  explicit WindowManager(const std::string& display, Kind kind = Kind::Openbox);
  ~WindowManager();
  bool ok() const { return ok_; }

 private:
  TempDir pidDir_;
  std::string display_;
  pid_t pid_ = -1;
  bool ok_ = false;
};

// The name of a kind of window manager, for the names of tests.
inline std::string WindowManagerName(WindowManager::Kind kind) {
  switch (kind) {
    case WindowManager::Kind::Openbox: return "Openbox";
    case WindowManager::Kind::Xfwm4: return "Xfwm4";
    case WindowManager::Kind::Marco: return "Marco";
  }
  return "Other";
}

// The tests' one look at an X server: the minimise helper's reads, and
// what a window manager says of the windows it manages.
class X11Look : public XConnection {
 public:
  explicit X11Look(const std::string& display) : XConnection(display.c_str()) {}
  // The windows in the manager's _NET_CLIENT_LIST.
  std::vector<xcb_window_t> Managed();
  // The first managed window whose WM_NAME is `title`, or 0.
  xcb_window_t Find(const std::string& title);
  // Every managed window whose _NET_WM_NAME is `title`.
  std::vector<xcb_window_t> Titled(const std::string& title);
  // The instance part of the window's WM_CLASS.
  std::string Instance(xcb_window_t window);
  // WM_STATE: 1 normal, 3 iconic, 0 unknown.
  int State(xcb_window_t window);
  // The process that owns the window, as its _NET_WM_PID says; 0 if none.
  pid_t Pid(xcb_window_t window);
  // Where the window and the frame the manager drew around it stand on the
  // screen (_NET_FRAME_EXTENTS); none when the window is gone.
  std::optional<xcb_rectangle_t> Frame(xcb_window_t window);
};

}  // namespace vorl::test
