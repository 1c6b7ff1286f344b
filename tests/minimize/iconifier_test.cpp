// The minimise helper's logic against a real X server, with the events it
// would have been sent given by the test where a test must decide their order.
#include <gtest/gtest.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstring>

#include "minimize/iconifier.h"
#include "support/eventually.h"
#include "support/window_manager.h"
#include "support/xvfb.h"

namespace vorl {
namespace {

// An id seen once for a window that was gone by then (the helper missed its
// end) is given out again by the server: the new window under it is a new
// window, marked like any other.
TEST(Iconifier, AWindowIdSeenBeforeIsANewWindowWhenCreatedAgain) {
  test::Xvfb server;
  ASSERT_TRUE(server.ok());
  XConnection helperSide(server.display().c_str());
  minimize::Iconifier iconifier(helperSide);
  iconifier.AddTarget(getpid(), "vorl-test-id", std::chrono::seconds(10));

  test::X11Look program(server.display());
  const xcb_window_t w = xcb_generate_id(program.get());
  // The id, known while no window bears it: passed over for good, as a
  // window that could not be read is.
  xcb_create_notify_event_t seen{};
  seen.response_type = XCB_CREATE_NOTIFY;
  seen.parent = helperSide.root();
  seen.window = w;
  iconifier.Handle(reinterpret_cast<const xcb_generic_event_t*>(&seen));

  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(program.get())).data;
  xcb_create_window(program.get(), XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, 100, 100, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
  const std::string id = "vorl-test-id";
  xcb_change_property(program.get(), XCB_PROP_MODE_REPLACE, w, program.Atom("_NET_STARTUP_ID"),
                      program.Atom("UTF8_STRING"), 8, id.size(), id.data());
  xcb_flush(program.get());

  auto markedIconic = [&] {
    while (xcb_generic_event_t* e = xcb_poll_for_event(helperSide.get())) {
      iconifier.Handle(e);
      free(e);
    }
    auto hints = program.Values(w, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS);
    return hints.size() >= 3 && (hints[0] & 2) && hints[2] == 3;
  };
  EXPECT_TRUE(test::Eventually(markedIconic, 5000)) << "the new window under an old id was not marked";
}

}  // namespace
}  // namespace vorl
