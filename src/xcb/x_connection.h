#pragma once
// One connection to the X server, with the few reads of windows and their
// properties that the helpers, the platform and the tests need.
#include <xcb/xcb.h>

#include <optional>
#include <string>
#include <vector>

namespace vorl {

class XConnection {
 public:
  // $DISPLAY when `display` is null.
  explicit XConnection(const char* display = nullptr, int* screen = nullptr) : conn_(xcb_connect(display, screen)) {}
  ~XConnection() { xcb_disconnect(conn_); }
  XConnection(const XConnection&) = delete;
  XConnection& operator=(const XConnection&) = delete;

  bool ok() const { return !xcb_connection_has_error(conn_); }
  xcb_connection_t* get() const { return conn_; }
  xcb_window_t root() const { return xcb_setup_roots_iterator(xcb_get_setup(conn_)).data->root; }

  xcb_atom_t Atom(const char* name);
  // 32-bit values of `property` (of `type`, or any); empty when absent.
  std::vector<std::uint32_t> Values(xcb_window_t w, xcb_atom_t property, xcb_atom_t type = XCB_ATOM_ANY);
  // An 8-bit text property; empty when absent.
  std::string Text(xcb_window_t w, xcb_atom_t property);
  std::optional<xcb_get_window_attributes_reply_t> Attributes(xcb_window_t w);
  std::vector<xcb_window_t> Children(xcb_window_t w);

 private:
  xcb_connection_t* conn_;
};

}  // namespace vorl
