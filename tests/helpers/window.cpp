// Test helper: opens one top-level window titled argv[1] and keeps it open
// until killed. Like a toolkit, it sets _NET_WM_PID and, from
// DESKTOP_STARTUP_ID, _NET_STARTUP_ID; --no-startup-id leaves the latter out.
// --splash first shows a plain top-level "argv[1]-splash", shows the main
// window while it is still up, then destroys it, as a Tk program does.
// --to-tray withdraws its window once it is iconic and shows it again 1 s
// later, as a program started to its tray does when the user clicks it.
// --question also shows a dialog "argv[1]-question", transient for the main
// window, at once, as vlc asks its first-start question; --question-later
// shows it once the main window is iconic. --map-again maps its window
// again 1 s after it went iconic, as pluma presents its window once more
// when it has finished starting, and then says so in VORL_MAPPED_AGAIN.
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <string>

static xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  auto* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
  xcb_atom_t atom = r->atom;
  free(r);
  return atom;
}

// A mapped top-level window titled `title`, owned by this process.
static xcb_window_t Show(xcb_connection_t* c, const std::string& title, bool withStartupId) {
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  xcb_window_t w = xcb_generate_id(c);
  xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 10, 10, 200, 100, 1,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                      title.size(), title.data());
  uint32_t pid = static_cast<uint32_t>(getpid());
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, Atom(c, "_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);
  const char* id = std::getenv("DESKTOP_STARTUP_ID");
  if (withStartupId && id && *id) {
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, Atom(c, "_NET_STARTUP_ID"),
                        Atom(c, "UTF8_STRING"), 8, std::strlen(id), id);
  }
  xcb_map_window(c, w);
  xcb_flush(c);
  return w;
}

static void WaitUntilIconic(xcb_connection_t* c, xcb_window_t w) {
  xcb_atom_t wmState = Atom(c, "WM_STATE");
  for (bool iconic = false; !iconic; usleep(20000)) {
    auto* r = xcb_get_property_reply(c, xcb_get_property(c, 0, w, wmState, wmState, 0, 1), nullptr);
    iconic = r && xcb_get_property_value_length(r) >= 4 && *static_cast<uint32_t*>(xcb_get_property_value(r)) == 3;
    free(r);
  }
}

int main(int argc, char** argv) {
  std::string title = argc > 1 ? argv[1] : "window";
  bool withStartupId = true, splash = false, toTray = false, question = false, later = false, again = false;
  for (int i = 2; i < argc; ++i) {
    withStartupId = withStartupId && std::strcmp(argv[i], "--no-startup-id") != 0;
    splash = splash || std::strcmp(argv[i], "--splash") == 0;
    toTray = toTray || std::strcmp(argv[i], "--to-tray") == 0;
    again = again || std::strcmp(argv[i], "--map-again") == 0;
    later = later || std::strcmp(argv[i], "--question-later") == 0;
    question = question || later || std::strcmp(argv[i], "--question") == 0;
  }
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) return 1;
  if (splash) {
    xcb_window_t first = Show(c, title + "-splash", withStartupId);
    usleep(800000);
    Show(c, title, withStartupId);
    usleep(800000);
    xcb_destroy_window(c, first);
    xcb_flush(c);
  } else if (toTray) {
    xcb_window_t w = Show(c, title, withStartupId);
    WaitUntilIconic(c, w);
    // Withdrawn as ICCCM has it: unmapped, and told to the root.
    xcb_unmap_window(c, w);
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_unmap_notify_event_t unmap{};
    unmap.response_type = XCB_UNMAP_NOTIFY;
    unmap.event = screen->root;
    unmap.window = w;
    xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&unmap));
    xcb_flush(c);
    usleep(1000000);
    xcb_map_window(c, w);
    xcb_flush(c);
  } else if (again) {
    xcb_window_t w = Show(c, title, withStartupId);
    WaitUntilIconic(c, w);
    usleep(1000000);
    xcb_map_window(c, w);
    const uint32_t yes = 1;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, Atom(c, "VORL_MAPPED_AGAIN"), XCB_ATOM_CARDINAL, 32, 1, &yes);
    xcb_flush(c);
  } else if (question) {
    xcb_window_t main = Show(c, title, withStartupId);
    if (later) WaitUntilIconic(c, main);
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_window_t dialog = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, dialog, screen->root, 40, 40, 150, 80, 1,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    const std::string name = title + "-question";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, dialog, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, name.size(),
                        name.data());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, dialog, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &main);
    xcb_atom_t type = Atom(c, "_NET_WM_WINDOW_TYPE_DIALOG");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, dialog, Atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &type);
    uint32_t pid = static_cast<uint32_t>(getpid());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, dialog, Atom(c, "_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);
    xcb_map_window(c, dialog);
    xcb_flush(c);
  } else {
    Show(c, title, withStartupId);
  }
  while (xcb_generic_event_t* e = xcb_wait_for_event(c)) free(e);
  return 0;
}
