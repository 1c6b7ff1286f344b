// vorlboot-minimize: looks after the first top-level window of each program
// it is told about (iconic, a workspace, telling when it shows), then exits.
// It reads request lines on standard input, one per started program, until
// the input ends, answers on the same socket, and gives up on a program that
// shows no window within the time limit.
//
//   vorlboot-minimize [--limit-ms N]
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "contract/helpers.h"
#include "minimize/iconifier.h"
#include "xcb/x_connection.h"

int main(int argc, char** argv) {
  const std::chrono::milliseconds limit = vorl::contract::MinimizeLimitFrom(argc, argv);
  vorl::XConnection x;
  if (!x.ok()) return 1;
  // Without a window manager there is nobody to iconify a window.
  if (x.Values(x.root(), x.Atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW).empty()) return 0;

  // Answers go back on the socket the requests come on.
  vorl::minimize::Iconifier iconifier(x, [](pid_t pid, bool shown) {
    std::string line = shown ? vorl::contract::ShownLine(pid) : vorl::contract::MissedLine(pid);
    if (send(0, line.data(), line.size(), MSG_NOSIGNAL | MSG_DONTWAIT) < 0 && errno == ENOTSOCK) {
      (void)!write(1, line.data(), line.size());
    }
  });
  std::string pending;
  bool inputOpen = true;
  auto handle = [&](xcb_generic_event_t* event) {
    iconifier.Handle(event);
    free(event);
  };
  for (;;) {
    if (!inputOpen && !iconifier.Waiting()) return 0;
    // Replies read meanwhile may have brought events along: those first, as
    // the socket no longer tells of them.
    if (xcb_generic_event_t* queued = xcb_poll_for_queued_event(x.get())) {
      handle(queued);
      while ((queued = xcb_poll_for_queued_event(x.get()))) handle(queued);
      iconifier.Tick();
      continue;
    }
    // Asleep until an event of the X server, a request, or the next deadline.
    int timeout = -1;
    if (auto wake = iconifier.NextWake()) {
      auto left = std::chrono::ceil<std::chrono::milliseconds>(*wake - vorl::minimize::Clock::now());
      timeout = static_cast<int>(std::max<long long>(0, left.count()));
    }
    pollfd fds[2] = {{xcb_get_file_descriptor(x.get()), POLLIN, 0}, {0, POLLIN, 0}};
    poll(fds, inputOpen ? 2 : 1, timeout);
    if (inputOpen && (fds[1].revents & (POLLIN | POLLHUP))) {
      char buf[4096];
      ssize_t n = read(0, buf, sizeof buf);
      if (n <= 0) {
        inputOpen = false;
      } else {
        pending.append(buf, static_cast<std::size_t>(n));
        for (std::size_t nl; (nl = pending.find('\n')) != std::string::npos;) {
          auto request = vorl::contract::ParseRequestLine(pending.substr(0, nl));
          pending.erase(0, nl + 1);
          if (request) {
            iconifier.AddTarget(request->pid, request->startupId, limit,
                                {request->iconify, request->desktop, request->tellShown});
          }
        }
      }
    }
    while (xcb_generic_event_t* event = xcb_poll_for_event(x.get())) handle(event);
    if (xcb_connection_has_error(x.get())) return 1;
    iconifier.Tick();
  }
}
