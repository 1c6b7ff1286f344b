// vorlboot-minimize: looks after the first top-level window of each program
// it is told about (iconic, a workspace, telling when it shows), then exits.
// It reads request lines on standard input, one per started program, until
// the input ends, answers on the same socket, and gives up on a program that
// shows no window within the time limit.
//
//   vorlboot-minimize [--limit-ms N]
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "contract/helpers.h"
#include "minimize/iconifier.h"
#include "process/request_input.h"
#include "xcb/x_connection.h"
#include "xcb/x_reply.h"

int main(int argc, char** argv) {
  const std::chrono::milliseconds limit = vorl::contract::MinimizeLimitFrom(argc, argv);
  vorl::XConnection x;
  if (!x.ok()) return 1;
  // Without a window manager there is nobody to iconify a window.
  if (x.Values(x.root(), x.Atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW).empty()) return 0;

  // Answers go back on the socket the requests come on.
  vorl::minimize::Iconifier iconifier(
      x, [](pid_t pid, bool shown) { vorl::SendAnswer(vorl::contract::AnswerLine({pid, shown})); });
  vorl::RequestInput input;
  auto handle = [&](xcb_generic_event_t* event) {
    auto owned = vorl::OwnReply(event);
    iconifier.Handle(owned.get());
  };
  for (;;) {
    if (!input.Open() && !iconifier.Waiting()) return 0;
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
    poll(fds, input.Open() ? 2 : 1, timeout);
    if (input.Open() && (fds[1].revents & (POLLIN | POLLHUP))) {
      for (const std::string& line : input.Read()) {
        if (auto request = vorl::contract::ParseRequestLine(line)) {
          const auto own = request->limitMs ? std::chrono::milliseconds(*request->limitMs) : limit;
          iconifier.AddTarget(request->pid, request->startupId, own,
                              {request->iconify, request->desktop, request->tellShown});
        }
      }
    }
    while (xcb_generic_event_t* event = xcb_poll_for_event(x.get())) handle(event);
    if (xcb_connection_has_error(x.get())) return 1;
    iconifier.Tick();
  }
}
