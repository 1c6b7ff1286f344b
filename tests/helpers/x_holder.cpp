// Test helper: holds something on the X server of $DISPLAY until killed.
// `--selection NAME` owns the selection NAME, as a squatter on a claim
// would; `--grab` grabs the server, as a client that never lets it go;
// `--redirect` takes the window manager's part, as one still starting, and
// drops every request to map a window, writing "map-request WINDOW" for each.
// Writes "ready PID" to standard output once it holds it.
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
  const bool grab = argc == 2 && std::strcmp(argv[1], "--grab") == 0;
  const bool redirect = argc == 2 && std::strcmp(argv[1], "--redirect") == 0;
  if (!grab && !redirect && !(argc == 3 && std::strcmp(argv[1], "--selection") == 0)) return 2;
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) return 1;
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  if (grab) {
    xcb_grab_server(c);
  } else if (redirect) {
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
    if (xcb_request_check(c, xcb_change_window_attributes_checked(c, screen->root, XCB_CW_EVENT_MASK, &mask))) return 1;
  } else {
    const std::string name = argv[2];
    auto* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, name.size(), name.c_str()), nullptr);
    if (!atom) return 1;
    xcb_window_t w = xcb_generate_id(c);
    xcb_create_window(c, 0, w, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0,
                      nullptr);
    xcb_set_selection_owner(c, w, atom->atom, XCB_CURRENT_TIME);
    std::free(atom);
  }
  // Answered, so the server has done what was asked.
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  std::printf("ready %d\n", static_cast<int>(getpid()));
  std::fflush(stdout);
  if (!redirect) {
    for (;;) pause();
  }
  while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
    if ((event->response_type & 0x7f) == XCB_MAP_REQUEST) {
      std::printf("map-request %u\n", reinterpret_cast<xcb_map_request_event_t*>(event)->window);
      std::fflush(stdout);
    }
    std::free(event);
  }
  return 1;
}
