// How soon a program started minimised is iconic: xterm (or PROGRAM, its
// windows known by the instance part of WM_CLASS) under openbox (or xfwm4, or marco)
// on an Xvfb of its own, RUNS times for each of the helper's two routes.
//
// Marked before mapping (what a start does): xterm started minimised; from the
// creation of its top-level window to the helper's WM_HINTS mark, and to
// WM_STATE Iconic. A run counts as a flash when the window was ever mapped;
// the flash lasts from its MapNotify to its UnmapNotify.
// Then it is watched 4 s more: the time its window is shown again (WM_STATE
// Normal) before the helper has it iconic anew, as gedit maps itself twice.
//
// Shown first, then asked (the helper's fallback): xterm started normally and
// shown; the helper is then told of it. From the helper's WM_CHANGE_STATE
// request (seen on the root) to WM_STATE Iconic: the time a window that could
// not be marked stays on screen.
//
//   bench_minimize [RUNS [PROGRAM CLASS [openbox|xfwm4|marco]]]   (default 20 xterm xterm openbox)
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/shell/real_shell.h"
#include "support/window_manager.h"
#include "support/xvfb.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::uint32_t kIconic = 3;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Observer {
  vorl::test::X11Look& x;
  xcb_connection_t* c;
  xcb_window_t root;
  xcb_atom_t wmState, changeState;
  std::string cls = "xterm";

  // Feeds every event to `on` until it returns true or 20 s pass.
  bool Until(const std::function<bool(const xcb_generic_event_t*, Clock::time_point)>& on) {
    auto deadline = Clock::now() + std::chrono::seconds(20);
    pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
    while (Clock::now() < deadline) {
      poll(&p, 1, 20);
      while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
        auto now = Clock::now();
        if ((e->response_type & 0x7f) == XCB_CREATE_NOTIFY) {
          uint32_t watch = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
          xcb_change_window_attributes(c, reinterpret_cast<xcb_create_notify_event_t*>(e)->window,
                                       XCB_CW_EVENT_MASK, &watch);
          xcb_flush(c);
        }
        bool done = on(e, now);
        free(e);
        if (done) return true;
      }
    }
    return false;
  }

  void Drain() {
    pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
    while (poll(&p, 1, 300) > 0) {
      while (xcb_generic_event_t* e = xcb_poll_for_event(c)) free(e);
    }
  }

  bool IsState(const xcb_generic_event_t* e, std::uint32_t state, xcb_window_t* w) {
    if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    auto* pe = reinterpret_cast<const xcb_property_notify_event_t*>(e);
    if (pe->atom != wmState) return false;
    auto v = x.Values(pe->window, wmState, wmState);
    if (v.empty() || v[0] != state || x.Instance(pe->window) != cls) return false;
    *w = pe->window;
    return true;
  }
};

pid_t Spawn(std::vector<const char*> argv, int stdinFd = -1) {
  argv.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  if (stdinFd >= 0) posix_spawn_file_actions_adddup2(&fa, stdinFd, 0);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], &fa, nullptr, const_cast<char**>(argv.data()), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&fa);
  return pid;
}

void Report(const char* what, std::vector<double> v) {
  std::sort(v.begin(), v.end());
  if (v.empty()) {
    std::printf("| %s | 0 | | |\n", what);
  } else {
    std::printf("| %s | %zu | %.1f | %.1f |\n", what, v.size(), v[v.size() / 2], v.back());
  }
}

}  // namespace

int main(int argc, char** argv) {
  int runs = argc > 1 ? std::atoi(argv[1]) : 20;
  const std::string program = argc > 3 ? argv[2] : "xterm";
  const std::string manager = argc > 4 ? argv[4] : "openbox";
  using Kind = vorl::test::WindowManager::Kind;
  signal(SIGCHLD, SIG_DFL);
  vorl::test::Xvfb server;
  if (!server.ok()) return 1;
  setenv("DISPLAY", server.display().c_str(), 1);
  unsetenv("XDG_SESSION_TYPE");
  // Programs the bus activates (gnome-terminal's server) need the display too.
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
    pid_t update = Spawn({"dbus-update-activation-environment", "DISPLAY"});
    if (update > 0) waitpid(update, nullptr, 0);
  }
  vorl::test::WindowManager wm(server.display(), manager == "xfwm4" ? Kind::Xfwm4
                                                 : manager == "marco" ? Kind::Marco
                                                                      : Kind::Openbox);
  if (!wm.ok()) return 1;
  vorl::test::X11Look look(server.display());
  Observer o{look, look.get(), 0, 0, 0, argc > 3 ? argv[3] : "xterm"};
  o.root = xcb_setup_roots_iterator(xcb_get_setup(o.c)).data->root;
  o.wmState = vorl::test::InternAtom(o.c, "WM_STATE");
  o.changeState = vorl::test::InternAtom(o.c, "WM_CHANGE_STATE");
  uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(o.c, o.root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(o.c);

  std::vector<double> marked, iconic, askedToIconic, flash, shownAgain;
  int flashes = 0, missed = 0, askMissed = 0, shownAgainRuns = 0;

  for (int run = 0; run < runs; ++run) {
    std::map<xcb_window_t, Clock::time_point> created, markedAt;
    std::map<xcb_window_t, bool> mapped;
    std::map<xcb_window_t, Clock::time_point> mappedAt, unmappedAt;
    {
      vorl::RealShell shell(VORL_MINIMIZE_HELPER, 30000);
      shell.ShellExecute(program, std::nullopt, vorl::SW_SHOWMINIMIZED);
    }
    xcb_window_t xterm = 0;
    bool ok = o.Until([&](const xcb_generic_event_t* e, Clock::time_point now) {
      switch (e->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
          auto* ce = reinterpret_cast<const xcb_create_notify_event_t*>(e);
          if (!ce->override_redirect) created[ce->window] = now;
          return false;
        }
        case XCB_MAP_NOTIFY: {
          xcb_window_t w = reinterpret_cast<const xcb_map_notify_event_t*>(e)->window;
          if (!mapped[w]) mappedAt[w] = now;
          mapped[w] = true;
          return false;
        }
        case XCB_UNMAP_NOTIFY: {
          xcb_window_t w = reinterpret_cast<const xcb_unmap_notify_event_t*>(e)->window;
          if (mapped[w] && !unmappedAt.count(w)) unmappedAt[w] = now;
          return false;
        }
        case XCB_PROPERTY_NOTIFY: {
          auto* pe = reinterpret_cast<const xcb_property_notify_event_t*>(e);
          if (pe->atom == XCB_ATOM_WM_HINTS && !markedAt.count(pe->window)) {
            auto h = o.x.Values(pe->window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS);
            if (h.size() >= 3 && (h[0] & 2) && h[2] == kIconic) markedAt[pe->window] = now;
          }
          if (!o.IsState(e, kIconic, &xterm)) return false;
          if (mapped[xterm] || !markedAt.count(xterm)) ++flashes;
          flash.push_back(mapped[xterm] ? Ms((unmappedAt.count(xterm) ? unmappedAt[xterm] : now) - mappedAt[xterm]) : 0);
          if (markedAt.count(xterm)) marked.push_back(Ms(markedAt[xterm] - created[xterm]));
          iconic.push_back(Ms(now - created[xterm]));
          return true;
        }
      }
      return false;
    });
    if (!ok) ++missed;
    // Watched 4 s on: a program that shows its window again once it is
    // iconic (gedit maps itself a second time) is on screen until asked anew.
    if (ok && xterm) {
      double again = 0;
      Clock::time_point shownAt{};
      const auto until = Clock::now() + std::chrono::seconds(4);
      pollfd p{xcb_get_file_descriptor(o.c), POLLIN, 0};
      while (Clock::now() < until) {
        poll(&p, 1, 20);
        while (xcb_generic_event_t* e = xcb_poll_for_event(o.c)) {
          const auto now = Clock::now();
          auto* pe = reinterpret_cast<const xcb_property_notify_event_t*>(e);
          if ((e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && pe->window == xterm && pe->atom == o.wmState) {
            auto state = o.x.Values(xterm, o.wmState, o.wmState);
            const bool normal = !state.empty() && state.front() == 1;
            if (normal && shownAt == Clock::time_point{}) shownAt = now;
            if (!normal && shownAt != Clock::time_point{}) {
              again += Ms(now - shownAt);
              shownAt = {};
            }
          }
          free(e);
        }
      }
      if (shownAt != Clock::time_point{}) again += Ms(until - shownAt);
      shownAgain.push_back(again);
      if (again > 0) ++shownAgainRuns;
    }
    if (xterm) xcb_kill_client(o.c, xterm);
    xcb_flush(o.c);
    o.Drain();
    while (waitpid(-1, nullptr, WNOHANG) > 0) {}
  }

  for (int run = 0; run < runs && program == "xterm"; ++run) {
    pid_t term = Spawn({"xterm"});
    xcb_window_t xterm = 0;
    o.Until([&](const xcb_generic_event_t* e, Clock::time_point) { return o.IsState(e, 1, &xterm); });
    int in[2];
    if (pipe2(in, O_CLOEXEC) != 0) return 1;
    pid_t helper = Spawn({VORL_MINIMIZE_HELPER, "--limit-ms", "5000"}, in[0]);
    close(in[0]);
    std::string line = std::to_string(term) + "\n";
    if (write(in[1], line.data(), line.size()) < 0) return 1;
    close(in[1]);
    Clock::time_point asked{};
    bool ok = xterm && o.Until([&](const xcb_generic_event_t* e, Clock::time_point now) {
      if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
        auto* cm = reinterpret_cast<const xcb_client_message_event_t*>(e);
        if (cm->type == o.changeState && cm->window == xterm && asked == Clock::time_point{}) asked = now;
        return false;
      }
      xcb_window_t w = 0;
      if (!o.IsState(e, kIconic, &w) || w != xterm || asked == Clock::time_point{}) return false;
      askedToIconic.push_back(Ms(now - asked));
      return true;
    });
    if (!ok) ++askMissed;
    kill(term, SIGTERM);
    waitpid(term, nullptr, 0);
    waitpid(helper, nullptr, 0);
    o.Drain();
  }

  std::printf("%d runs of %s under %s for each route\n\n", runs, program.c_str(), manager.c_str());
  std::printf("| measure | runs | median (ms) | maximum (ms) |\n|---|---|---|---|\n");
  Report("marked before mapping: creation to the helper's WM_HINTS mark", marked);
  Report("marked before mapping: creation to WM_STATE Iconic", iconic);
  std::printf("| marked before mapping: runs in which the window was ever mapped (a flash) | %d | | |\n", flashes);
  Report("marked before mapping: time mapped before unmapped iconic (0 when never mapped)", flash);
  std::printf("| marked before mapping: never iconic within 20 s | %d | | |\n", missed);
  std::printf("| marked before mapping: runs shown again within 4 s of being iconic | %d | | |\n", shownAgainRuns);
  Report("marked before mapping: time shown again within those 4 s (ms)", shownAgain);
  Report("shown first, then asked: WM_CHANGE_STATE request to WM_STATE Iconic", askedToIconic);
  std::printf("| shown first, then asked: never iconic within 20 s | %d | | |\n", askMissed);
  return 0;
}
