#pragma once
// Openbox on the test's own Xvfb, and a look at the windows it manages.
#include <sys/types.h>
#include <xcb/xcb.h>

#include <string>

#include "support/eventually.h"
#include <vector>

namespace vorl::test {

xcb_atom_t InternAtom(xcb_connection_t* conn, const char* name);

class WindowManager {
 public:
  // openbox, or xfwm4 (on a session bus of its own, for its settings daemon).
  enum class Kind { Openbox, Xfwm4 };
  // Waits until it manages the screen.
  explicit WindowManager(const std::string& display, Kind kind = Kind::Openbox);
  ~WindowManager();
  bool ok() const { return ok_; }

 private:
  std::string display_;
  pid_t pid_ = -1;
  bool ok_ = false;
};

class X11Look {
 public:
  explicit X11Look(const std::string& display);
  ~X11Look();
  // The managed top-level window titled `title`, or 0.
  xcb_window_t Find(const std::string& title);
  // WM_STATE: 1 normal, 3 iconic, 0 unknown.
  int State(xcb_window_t window);
  // The process that owns the window, as its _NET_WM_PID says; 0 if none.
  pid_t Pid(xcb_window_t window);

 private:
  xcb_connection_t* conn_;
};

}  // namespace vorl::test
