/*
 * Runs a window manager as a child process and reads over X what it says of its windows. The
 * constructor first waits for the manager to announce itself on the root window, then maps probe
 * windows until one is listed, so that a test's own windows are not mapped too early. X11Look
 * finds windows through the manager's client list, so a window the manager does not list stays
 * unseen by Find and Titled. The destructor ends the manager and reaps the child.
 */
#include "support/window_manager.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "support/temp_dir.h"

namespace vorl::test {

WindowManager::WindowManager(const std::string& display, Kind kind) : display_(display) {
  pid_ = fork();
  if (pid_ == 0) {
    // Set after the fork, so the test's own DISPLAY stays as it was.
    setenv("DISPLAY", display.c_str(), 1);
    if (kind == Kind::Openbox) {
      execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
    } else {
      int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      // Its pid is noted so that it is ended by it; the session bus ends with it.
      const std::string manager = kind == Kind::Xfwm4 ? "xfwm4 --compositor=off --sm-client-disable"
                                                      : "marco --sm-disable --no-composite";
      // The shell runs the manager in the background to learn its pid from $!, then waits for it,
      // so that the shell, and with it the session bus, lasts as long as the manager.
      const std::string script = manager + " & echo $! > '" + (pidDir_.path() / "manager.pid").string() +
                                 "'; wait $!";
      execlp("dbus-run-session", "dbus-run-session", "--", "sh", "-c", script.c_str(), static_cast<char*>(nullptr));
    }
    _exit(127);
  }
  xcb_connection_t* c = xcb_connect(display.c_str(), nullptr);
  // The X server must be accepting connections by now, as the setup is read straight away.
  xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  xcb_atom_t check = InternAtom(c, "_NET_SUPPORTING_WM_CHECK");
  ok_ = Eventually([&] {
    auto* r = xcb_get_property_reply(c, xcb_get_property(c, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
    bool there = r && xcb_get_property_value_length(r) > 0;
    free(r);
    return there;
  });
  // The check window comes before the manager takes new windows: a probe
  // window mapped again until the manager lists it tells when it does.
  X11Look look(display);
  const std::string title = "vorl-window-manager-probe";
  for (int attempt = 0; ok_ && attempt < 50; ++attempt) {
    xcb_window_t probe = xcb_generate_id(c);
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, root, 0, 0, 10, 10, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    // WM_NAME is the property that Find compares.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, probe, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        title.size(), title.data());
    xcb_map_window(c, probe);
    // xcb only queues requests. `look` asks over a connection of its own, so without the flush the
    // server might not have the probe yet.
    xcb_flush(c);
    bool managed = Eventually([&] { return look.Find(title) != 0; }, 200);
    xcb_destroy_window(c, probe);
    xcb_flush(c);
    if (managed) {
      // Waits for the probe to leave the list, so that a test does not meet it among its own
      // windows.
      Eventually([&] { return look.Find(title) == 0; }, 2000);
      break;
    }
  }
  xcb_disconnect(c);
}

WindowManager::~WindowManager() {
  if (pid_ <= 0) return;
  // xfwm4 and marco run under dbus-run-session, which ends its bus once they are gone.
  std::string noted = ReadFile(pidDir_.path() / "manager.pid");
  // Without a note, as with openbox, the child is itself the process to end.
  pid_t manager = noted.empty() ? pid_ : static_cast<pid_t>(std::stol(noted));
  kill(manager, SIGTERM);
  // openbox can miss a SIGTERM that comes just as it goes back to waiting.
  if (!Eventually([&] { return waitpid(pid_, nullptr, WNOHANG) == pid_; }, 3000)) {
    kill(manager, SIGKILL);
    if (!Eventually([&] { return waitpid(pid_, nullptr, WNOHANG) == pid_; }, 3000)) {
      // The last resort is the direct child, which is dbus-run-session when the manager was
      // started under it.
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
}

xcb_atom_t InternAtom(xcb_connection_t* conn, const char* name) {
  // The 0 has the server create a missing atom, so XCB_ATOM_NONE comes back only when there is no
  // reply.
  auto* r = xcb_intern_atom_reply(conn, xcb_intern_atom(conn, 0, std::strlen(name), name), nullptr);
  xcb_atom_t atom = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  free(r);
  return atom;
}

std::vector<xcb_window_t> X11Look::Managed() {
  std::vector<std::uint32_t> list = Values(root(), Atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
  return std::vector<xcb_window_t>(list.begin(), list.end());
}

xcb_window_t X11Look::Find(const std::string& title) {
  for (xcb_window_t w : Managed()) {
    if (Text(w, XCB_ATOM_WM_NAME) == title) return w;
  }
  return 0;
}

std::vector<xcb_window_t> X11Look::Titled(const std::string& title) {
  std::vector<xcb_window_t> found;
  // Looked up once, ahead of the loop, rather than for each window.
  const xcb_atom_t name = Atom("_NET_WM_NAME");
  for (xcb_window_t w : Managed()) {
    if (Text(w, name) == title) found.push_back(w);
  }
  return found;
}

std::string X11Look::Instance(xcb_window_t window) {
  std::string cls = Text(window, XCB_ATOM_WM_CLASS);
  // WM_CLASS holds two strings, each ended by a null byte: "xterm\0XTerm\0" gives "xterm".
  return cls.substr(0, cls.find('\0'));
}

int X11Look::State(xcb_window_t window) {
  const xcb_atom_t wmState = Atom("WM_STATE");
  // The property's type is an atom of the same name, so `wmState` is passed for both. Its first
  // value is the state.
  std::vector<std::uint32_t> state = Values(window, wmState, wmState);
  return state.empty() ? 0 : static_cast<int>(state[0]);
}

pid_t X11Look::Pid(xcb_window_t window) {
  // Lets the result of Find be passed on directly, even when it found nothing.
  if (!window) return 0;
  std::vector<std::uint32_t> pid = Values(window, Atom("_NET_WM_PID"), XCB_ATOM_CARDINAL);
  return pid.empty() ? 0 : static_cast<pid_t>(pid[0]);
}

std::optional<xcb_rectangle_t> X11Look::Frame(xcb_window_t window) {
  std::vector<std::uint32_t> e = Values(window, Atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
  // A window without usable extents counts as having no frame.
  if (e.size() != 4) e = {0, 0, 0, 0};  // left, right, top, bottom
  auto* g = xcb_get_geometry_reply(get(), xcb_get_geometry(get(), window), nullptr);
  // A manager may put the window inside its frame, and the geometry's position is then relative to
  // that frame; translating the origin gives the place on the screen.
  auto* t = xcb_translate_coordinates_reply(get(), xcb_translate_coordinates(get(), window, root(), 0, 0), nullptr);
  std::optional<xcb_rectangle_t> frame;
  if (g && t) {
    // A 300x200 window at 100,120 with extents 2, 2, 20, 4 gives a frame of 304x224 at 98,100.
    frame = xcb_rectangle_t{static_cast<int16_t>(t->dst_x - static_cast<int>(e[0])),
                            static_cast<int16_t>(t->dst_y - static_cast<int>(e[2])),
                            static_cast<uint16_t>(g->width + e[0] + e[1]), static_cast<uint16_t>(g->height + e[2] + e[3])};
  }
  free(g);
  free(t);
  return frame;
}

}  // namespace vorl::test
