// How the minimise helper's work grows with the programs it looks after: N
// programs (real processes) each asked for and each mapping one window, as
// a start of N StartMinimized entries does, under openbox on an Xvfb of its
// own. The helper's logic runs in this process so that its own CPU time is
// measured apart from the X server's and the window manager's.
//
//   bench_minimize_scale [N ...]   (default 100 400 1200)
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "minimize/iconifier.h"
#include "support/window_manager.h"
#include "support/xvfb.h"

namespace {

// Counts the calling thread only, so the X server, the window manager and the child processes add
// nothing to it. A single reading means little; callers take the difference of two.
double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

struct Run {
  double wallSeconds = 0, helperCpuSeconds = 0;
  int iconic = 0;
  double medianMapToIconicMs = 0, longestMapToIconicMs = 0;
};

Run Measure(int n) {
  // Declared before the window manager, which needs its display, and so destroyed after it.
  vorl::test::Xvfb server;
  vorl::test::WindowManager wm(server.display());
  if (!server.ok() || !wm.ok()) {
    std::fprintf(stderr, "no X server or window manager\n");
    std::exit(1);
  }
  // The programs: processes that only live, each the owner of one window.
  std::vector<pid_t> programs;
  // Forked before the two X connections below are opened, so no child holds a copy of their
  // sockets.
  for (int i = 0; i < n; ++i) {
    pid_t pid = fork();
    if (pid == 0) {
      pause();
      _exit(0);
    }
    programs.push_back(pid);
  }
  // The helper's logic and the programs' windows each get a connection of their own, so the events
  // of one side never land in the other's queue.
  vorl::XConnection helperSide(server.display().c_str());
  vorl::minimize::Iconifier iconifier(helperSide);
  xcb_connection_t* windows = xcb_connect(server.display().c_str(), nullptr);
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(windows)).data;
  auto atom = [&](const char* name) {
    auto* r = xcb_intern_atom_reply(windows, xcb_intern_atom(windows, 0, std::strlen(name), name), nullptr);
    xcb_atom_t a = r->atom;
    std::free(r);
    return a;
  };
  const xcb_atom_t wmPid = atom("_NET_WM_PID"), wmState = atom("WM_STATE");
  // Grows only around work done for the helper: AddTarget, reading its events, Handle and Tick.
  double cpu = 0;
  // From each window's map request to its WM_STATE Iconic, as the program sees it.
  std::map<xcb_window_t, std::chrono::steady_clock::time_point> mapped;
  std::vector<double> latencies;
  // A property event does not carry the new value, so WM_STATE is read back, which costs a round
  // trip. The length of 2 asks for two 32-bit units, while the reply's length is in bytes: at
  // least 4 means that the state is there, and 3 is Iconic. Erasing the window from the map gives
  // it one latency at most, however often its state changes later.
  auto watchStates = [&] {
    while (xcb_generic_event_t* e = xcb_poll_for_event(windows)) {
      if ((e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
        auto* p = reinterpret_cast<xcb_property_notify_event_t*>(e);
        auto it = mapped.find(p->window);
        if (p->atom == wmState && it != mapped.end()) {
          auto* r = xcb_get_property_reply(windows, xcb_get_property(windows, 0, p->window, wmState, wmState, 0, 2),
                                           nullptr);
          if (r && xcb_get_property_value_length(r) >= 4 &&
              *static_cast<std::uint32_t*>(xcb_get_property_value(r)) == 3) {
            latencies.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - it->second).count());
            mapped.erase(it);
          }
          std::free(r);
        }
      }
      std::free(e);
    }
  };
  // Takes what is queued without blocking, and ticks even when there was no event. The CPU reading
  // is closed before watchStates, so the benchmark's own round trips are not charged to the
  // helper.
  auto pump = [&] {
    const double before = ThreadCpuSeconds();
    while (xcb_generic_event_t* e = xcb_poll_for_event(helperSide.get())) {
      iconifier.Handle(e);
      std::free(e);
    }
    iconifier.Tick();
    cpu += ThreadCpuSeconds() - before;
    watchStates();
  };
  const auto start = std::chrono::steady_clock::now();
  std::vector<xcb_window_t> made;
  for (int i = 0; i < n; ++i) {
    const double before = ThreadCpuSeconds();
    // Asked for before the window exists, in the order of a real start, and timed as the helper's
    // work.
    iconifier.AddTarget(programs[i], "", std::chrono::seconds(120));
    cpu += ThreadCpuSeconds() - before;
    xcb_window_t w = xcb_generate_id(windows);
    // Selected at creation, so that this connection hears of the first WM_STATE change too.
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(windows, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, 100, 60, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &events);
    std::uint32_t pid = static_cast<std::uint32_t>(programs[i]);
    // This process creates the window, but the property names the child given to AddTarget. It is
    // set before the map request, so it is in place once the window shows.
    xcb_change_property(windows, XCB_PROP_MODE_REPLACE, w, wmPid, XCB_ATOM_CARDINAL, 32, 1, &pid);
    // Entered before the request is sent, since watchStates ignores windows it does not find here.
    mapped[w] = std::chrono::steady_clock::now();
    xcb_map_window(windows, w);
    xcb_flush(windows);
    made.push_back(w);
    pump();
  }
  // Asks the server about each window instead of trusting the events seen, so a window that has
  // left Iconic again is not counted. One round trip per window, outside the CPU reading.
  auto allIconic = [&] {
    int iconic = 0;
    for (xcb_window_t w : made) {
      auto* r = xcb_get_property_reply(windows, xcb_get_property(windows, 0, w, wmState, wmState, 0, 2), nullptr);
      if (r && xcb_get_property_value_length(r) >= 4 && *static_cast<std::uint32_t*>(xcb_get_property_value(r)) == 3) {
        ++iconic;
      }
      std::free(r);
    }
    return iconic;
  };
  Run run;
  // Counted from before the first window was made. When it runs out, run.iconic keeps the last
  // count below n, and main prints it beside the time.
  const auto limit = start + std::chrono::seconds(300);
  while (std::chrono::steady_clock::now() < limit) {
    pump();
    if ((run.iconic = allIconic()) == n) break;
    // Latencies are stamped when pump next runs, so this pause and the check before it can add to
    // them, as they do to the wall time.
    usleep(20000);
  }
  run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Picks up state changes that arrived during the last check; without it those windows would have
  // no latency.
  watchStates();
  std::sort(latencies.begin(), latencies.end());
  if (!latencies.empty()) {
    // The upper middle for an even count: with 100 values, index 50, the 51st smallest. Windows
    // that never became iconic are not among them.
    run.medianMapToIconicMs = latencies[latencies.size() / 2];
    run.longestMapToIconicMs = latencies.back();
  }
  run.helperCpuSeconds = cpu;
  xcb_disconnect(windows);
  for (pid_t p : programs) kill(p, SIGKILL);
  for (pid_t p : programs) waitpid(p, nullptr, 0);
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
  if (sizes.empty()) sizes = {100, 400, 1200};
  std::printf("| windows | all iconic after (s) | helper CPU (s) | helper CPU per window (ms) | map to iconic, median (ms) | "
              "longest (ms) |\n|---|---|---|---|---|---|\n");
  for (int n : sizes) {
    Run run = Measure(n);
    // The temporary string behind c_str() lives until printf returns. The CPU share is in
    // milliseconds: 0.5 s over 400 windows prints 1.250.
    std::printf("| %d | %.2f%s | %.3f | %.3f | %.1f | %.1f |\n", n, run.wallSeconds,
                run.iconic == n ? "" : (" (" + std::to_string(run.iconic) + " iconic)").c_str(), run.helperCpuSeconds,
                1000.0 * run.helperCpuSeconds / n, run.medianMapToIconicMs, run.longestMapToIconicMs);
    std::fflush(stdout);
  }
  return 0;
}
