// How soon a program started minimised is iconic: xterm under openbox on an
// Xvfb of its own, RUNS times. For each run, the time from the creation of
// its top-level window (when it is marked to be mapped iconic) or from its
// mapping (when it was shown first and asked to iconify) to WM_STATE Iconic.
//
//   bench_minimize [RUNS]      (default 20)
#include <poll.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/shell/real_shell.h"
#include "support/window_manager.h"
#include "support/xvfb.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string Class(xcb_connection_t* c, xcb_window_t w) {
  auto* r = xcb_get_property_reply(c, xcb_get_property(c, 0, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 64), nullptr);
  std::string cls = r && xcb_get_property_value_length(r) > 0 ? static_cast<char*>(xcb_get_property_value(r)) : "";
  free(r);
  return cls;
}

int State(xcb_connection_t* c, xcb_window_t w, xcb_atom_t wmState) {
  auto* r = xcb_get_property_reply(c, xcb_get_property(c, 0, w, wmState, wmState, 0, 1), nullptr);
  int state = r && xcb_get_property_value_length(r) >= 4 ? static_cast<int>(*static_cast<uint32_t*>(xcb_get_property_value(r))) : 0;
  free(r);
  return state;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = argc > 1 ? std::atoi(argv[1]) : 20;
  vorl::test::Xvfb server;
  if (!server.ok()) return 1;
  setenv("DISPLAY", server.display().c_str(), 1);
  unsetenv("XDG_SESSION_TYPE");
  vorl::test::WindowManager wm(server.display());
  if (!wm.ok()) return 1;
  xcb_connection_t* c = xcb_connect(server.display().c_str(), nullptr);
  xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  xcb_atom_t wmState = vorl::test::InternAtom(c, "WM_STATE");
  uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(c);

  std::vector<double> hinted, asked;
  int failed = 0;
  for (int run = 0; run < runs; ++run) {
    std::map<xcb_window_t, Clock::time_point> created, mapped;
    {
      vorl::RealShell shell(VORL_MINIMIZE_HELPER, 30000);
      shell.ShellExecute("xterm", std::nullopt, vorl::SW_SHOWMINIMIZED);
    }
    xcb_window_t xterm = 0;
    double ms = -1;
    bool wasMapped = false;
    auto deadline = Clock::now() + std::chrono::seconds(20);
    pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
    while (ms < 0 && Clock::now() < deadline) {
      poll(&p, 1, 20);
      while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
        auto now = Clock::now();
        switch (e->response_type & 0x7f) {
          case XCB_CREATE_NOTIFY: {
            auto* ce = reinterpret_cast<xcb_create_notify_event_t*>(e);
            if (ce->override_redirect) break;
            created[ce->window] = now;
            uint32_t watch = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(c, ce->window, XCB_CW_EVENT_MASK, &watch);
            xcb_flush(c);
            break;
          }
          case XCB_MAP_NOTIFY:
            mapped.emplace(reinterpret_cast<xcb_map_notify_event_t*>(e)->window, now);
            break;
          case XCB_PROPERTY_NOTIFY: {
            auto* pe = reinterpret_cast<xcb_property_notify_event_t*>(e);
            if (pe->atom != wmState || State(c, pe->window, wmState) != 3 || Class(c, pe->window) != "xterm") break;
            xterm = pe->window;
            wasMapped = mapped.count(xterm) > 0;
            auto from = wasMapped ? mapped[xterm] : created[xterm];
            ms = std::chrono::duration<double, std::milli>(now - from).count();
            break;
          }
        }
        free(e);
      }
    }
    if (ms < 0) ++failed;
    else (wasMapped ? asked : hinted).push_back(ms);
    if (xterm) xcb_kill_client(c, xterm);
    xcb_flush(c);
    while (poll(&p, 1, 300) > 0) {
      while (xcb_generic_event_t* e = xcb_poll_for_event(c)) free(e);
    }
  }
  auto report = [](const char* what, std::vector<double> v) {
    std::sort(v.begin(), v.end());
    if (v.empty()) {
      std::printf("| %s | 0 | | |\n", what);
    } else {
      std::printf("| %s | %zu | %.1f | %.1f |\n", what, v.size(), v[v.size() / 2], v.back());
    }
  };
  std::printf("%d runs of xterm under openbox\n\n| route | runs | median (ms) | maximum (ms) |\n|---|---|---|---|\n", runs);
  report("marked before mapping: creation to iconic", hinted);
  report("shown first, then asked: mapping to iconic", asked);
  std::vector<double> all = hinted;
  all.insert(all.end(), asked.begin(), asked.end());
  report("all runs", all);
  std::printf("| never iconic within 20 s | %d | | |\n", failed);
  xcb_disconnect(c);
  return 0;
}
