#include "platform/screen/window_manager.h"

#include <algorithm>

#include "xcb/x_connection.h"
#include "xcb/x_reply.h"

namespace vorl {

X11WindowManager X11WindowManagerOn(const std::string& display) {
  X11WindowManager wm;
  XConnection x(display.c_str());
  if (!x.ok()) return wm;
  const xcb_window_t root = x.root();
  auto attributes = x.Attributes(root);
  if (!attributes) return wm;
  if (!(attributes->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT)) {
    wm.minimizing = X11Minimizing::NoWindowManager;
    return wm;
  }
  const std::vector<std::uint32_t> check = x.Values(root, x.Atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
  if (!check.empty()) wm.name = x.Text(check.front(), x.Atom("_NET_WM_NAME"));
  // i3 names its check window, and leaves its socket's property on the root when it ends.
  if (wm.name == "i3" && !x.Text(root, x.Atom("I3_SOCKET_PATH")).empty()) {
    wm.minimizing = X11Minimizing::CannotMinimize;
    return wm;
  }
  const std::vector<std::uint32_t> supported = x.Values(root, x.Atom("_NET_SUPPORTED"), XCB_ATOM_ATOM);
  const bool hides = std::find(supported.begin(), supported.end(), x.Atom("_NET_WM_STATE_HIDDEN")) != supported.end();
  wm.minimizing = supported.empty() || hides ? X11Minimizing::Minimizes : X11Minimizing::CannotMinimize;
  return wm;
}

}  // namespace vorl
