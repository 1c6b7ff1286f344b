// Start-up on a Wayland session, under a headless mutter of its own: the
// chooser through Xwayland (its route when the session offers an X display)
// beside the same chooser on native Wayland, interleaved, exec to first frame.
//
//   bench_wayland_startup [RUNS]      (default 15)
//
// First frame: through Xwayland, the MapNotify of its top-level on the X
// root (mutter maps it once it has a frame for it); natively, the first
// wl_surface commit after a buffer was attached, read from WAYLAND_DEBUG,
// which both runs have set so that they pay the same for it.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "support/compositor.h"

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

pid_t Spawn(bool native, const vorl::test::Compositor& c, int stderrFd) {
  pid_t pid = fork();
  if (pid == 0) {
    setenv("XDG_RUNTIME_DIR", c.runtimeDir().c_str(), 1);
    setenv("WAYLAND_DISPLAY", c.waylandDisplay().c_str(), 1);
    setenv("XDG_SESSION_TYPE", "wayland", 1);
    setenv("DISPLAY", c.xDisplay().c_str(), 1);
    setenv("XAUTHORITY", c.xAuthority().c_str(), 1);
    setenv("WAYLAND_DEBUG", "client", 1);
    if (native) setenv("QT_QPA_PLATFORM", "wayland", 1); else unsetenv("QT_QPA_PLATFORM");
    dup2(stderrFd, 2);
    execl(VORL_BOOT_BINARY, VORL_BOOT_BINARY, static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// Exec to the MapNotify of a top-level on Xwayland's root.
double ThroughXwayland(xcb_connection_t* x, const vorl::test::Compositor& c) {
  int devnull = open("/dev/null", O_WRONLY);
  auto start = Clock::now();
  pid_t pid = Spawn(false, c, devnull);
  close(devnull);
  bool mapped = false;
  pollfd p{xcb_get_file_descriptor(x), POLLIN, 0};
  while (!mapped) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
      if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) mapped = true;
      free(event);
    }
    if (mapped || poll(&p, 1, 10000) <= 0) break;
  }
  double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  while (xcb_generic_event_t* event = xcb_poll_for_event(x)) free(event);
  return mapped ? ms : -1;
}

// Exec to the first commit of a surface that has a buffer attached.
double Natively(const vorl::test::Compositor& c) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  auto start = Clock::now();
  pid_t pid = Spawn(true, c, fds[1]);
  close(fds[1]);
  std::string pending;
  bool attached = false, framed = false;
  char buf[4096];
  pollfd p{fds[0], POLLIN, 0};
  while (!framed && poll(&p, 1, 10000) > 0) {
    ssize_t n = read(fds[0], buf, sizeof buf);
    if (n <= 0) break;
    pending.append(buf, static_cast<std::size_t>(n));
    std::size_t nl;
    while (!framed && (nl = pending.find('\n')) != std::string::npos) {
      std::string line = pending.substr(0, nl);
      pending.erase(0, nl + 1);
      if (line.find("-> wl_surface@") == std::string::npos) continue;
      if (line.find(".attach(wl_buffer@") != std::string::npos) attached = true;
      if (attached && line.find(".commit()") != std::string::npos) framed = true;
    }
  }
  double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  close(fds[0]);
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return framed ? ms : -1;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = argc > 1 ? std::atoi(argv[1]) : 15;
  vorl::test::Compositor mutter(vorl::test::Compositor::Kind::MutterWithXwayland);
  if (!mutter.ok()) {
    std::fprintf(stderr, "mutter with Xwayland did not start\n");
    return 1;
  }
  vorl::test::TempDir config;
  {
    std::ofstream(config.path() / "VORL.INI") << "[Options]\nCountdown=600\nDefault=Office\n"
                                                 "[Configurations]\n1=Games\n2=Office\n3=Network\n";
    timespec old[2] = {{time(nullptr) - 60, 0}, {time(nullptr) - 60, 0}};
    utimensat(AT_FDCWD, (config.path() / "VORL.INI").c_str(), old, 0);
  }
  setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
  setenv("XDG_CONFIG_DIRS", (config.path() / "none").c_str(), 1);
  setenv("XAUTHORITY", mutter.xAuthority().c_str(), 1);
  xcb_connection_t* x = xcb_connect(mutter.xDisplay().c_str(), nullptr);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "cannot open Xwayland's display %s\n", mutter.xDisplay().c_str());
    return 1;
  }
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
  uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(x);

  std::vector<double> xwayland, native;
  for (int run = 0; run < runs; ++run) {
    if (double ms = ThroughXwayland(x, mutter); ms >= 0) xwayland.push_back(ms);
    if (double ms = Natively(mutter); ms >= 0) native.push_back(ms);
  }
  xcb_disconnect(x);
  double a = Median(xwayland), b = Median(native);
  std::printf("%d runs each, interleaved, under mutter --headless (Xwayland %s)\n\n", runs, mutter.xDisplay().c_str());
  std::printf("| route | exec to first frame, median (ms) | runs measured |\n|---|---|---|\n");
  std::printf("| native Wayland (QT_QPA_PLATFORM=wayland) | %.1f | %zu |\n", b, native.size());
  std::printf("| through Xwayland (the chooser's route) | %.1f | %zu |\n", a, xwayland.size());
  std::printf("| ratio Xwayland / native | %.2f | |\n", b > 0 ? a / b : 0);
  return 0;
}
