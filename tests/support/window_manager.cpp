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
    setenv("DISPLAY", display.c_str(), 1);
    if (kind == Kind::Openbox) {
      execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
    } else {
      int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      execlp("dbus-run-session", "dbus-run-session", "--", "xfwm4", "--compositor=off", "--sm-client-disable",
             static_cast<char*>(nullptr));
    }
    _exit(127);
  }
  xcb_connection_t* c = xcb_connect(display.c_str(), nullptr);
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
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, probe, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        title.size(), title.data());
    xcb_map_window(c, probe);
    xcb_flush(c);
    bool managed = Eventually([&] { return look.Find(title) != 0; }, 200);
    xcb_destroy_window(c, probe);
    xcb_flush(c);
    if (managed) {
      Eventually([&] { return look.Find(title) == 0; }, 2000);
      break;
    }
  }
  xcb_disconnect(c);
}

WindowManager::~WindowManager() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    // openbox can miss a SIGTERM that comes just as it goes back to waiting.
    if (!Eventually([&] { return waitpid(pid_, nullptr, WNOHANG) == pid_; }, 3000)) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  // What a session bus of its own started for this display outlives it.
  const std::string mark = "DISPLAY=" + display_ + '\0';
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream comm(entry.path() / "comm");
    std::string name;
    if (!(comm >> name) || (name != "xfwm4" && name != "dbus-daemon" && name != "xfconfd" &&
                            name.rfind("at-spi", 0) != 0)) {
      continue;
    }
    std::string env = ReadFile(entry.path() / "environ");
    if (env.find(mark) != std::string::npos) kill(std::stoi(entry.path().filename()), SIGTERM);
  }
}

X11Look::X11Look(const std::string& display) : conn_(xcb_connect(display.c_str(), nullptr)) {}
X11Look::~X11Look() { xcb_disconnect(conn_); }

xcb_atom_t InternAtom(xcb_connection_t* conn, const char* name) {
  auto* r = xcb_intern_atom_reply(conn, xcb_intern_atom(conn, 0, std::strlen(name), name), nullptr);
  xcb_atom_t atom = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  free(r);
  return atom;
}

xcb_window_t X11Look::Find(const std::string& title) {
  xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data->root;
  auto* list = xcb_get_property_reply(
      conn_, xcb_get_property(conn_, 0, root, InternAtom(conn_, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, 1024), nullptr);
  xcb_window_t found = 0;
  if (list) {
    auto* windows = static_cast<xcb_window_t*>(xcb_get_property_value(list));
    int n = xcb_get_property_value_length(list) / 4;
    for (int i = 0; i < n && !found; ++i) {
      auto* r = xcb_get_property_reply(
          conn_, xcb_get_property(conn_, 0, windows[i], XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0, 256), nullptr);
      if (r && std::string(static_cast<char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r)) == title) {
        found = windows[i];
      }
      free(r);
    }
  }
  free(list);
  return found;
}

int X11Look::State(xcb_window_t window) {
  xcb_atom_t wmState = InternAtom(conn_, "WM_STATE");
  auto* r = xcb_get_property_reply(conn_, xcb_get_property(conn_, 0, window, wmState, wmState, 0, 2), nullptr);
  int state = r && xcb_get_property_value_length(r) >= 4 ? static_cast<int>(*static_cast<uint32_t*>(xcb_get_property_value(r))) : 0;
  free(r);
  return state;
}

pid_t X11Look::Pid(xcb_window_t window) {
  if (!window) return 0;
  xcb_atom_t atom = InternAtom(conn_, "_NET_WM_PID");
  auto* r = xcb_get_property_reply(conn_, xcb_get_property(conn_, 0, window, atom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
  pid_t pid = r && xcb_get_property_value_length(r) == 4 ? static_cast<pid_t>(*static_cast<uint32_t*>(xcb_get_property_value(r))) : 0;
  free(r);
  return pid;
}

}  // namespace vorl::test
