#include "workspace/sway_placer.h"

#include <poll.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contract/helpers.h"
#include "platform/sway/sway_ipc.h"
#include "process/process_tree.h"
#include "process/request_input.h"
#include "workspace/new_window.h"
#include "xcb/window_owner.h"
#include "xcb/x_connection.h"

namespace vorl::workspace {
namespace {

using Clock = std::chrono::steady_clock;
using namespace vorl::sway;
using contract::WorkspaceAsk;

// How long one exchange with sway may take.
constexpr std::chrono::seconds kExchange{2};
// How long a window that came before its program's request waits for it.
constexpr std::chrono::seconds kUnclaimedFor{2};

struct Target {
  pid_t pid;
  int workspace;
  bool scratchpad;
  Clock::time_point deadline;
};

// Who made an X window, for an event that names no pid (i3's).
using XWindowOwner = std::function<pid_t(unsigned long window)>;

class SwayPlacer {
 public:
  SwayPlacer(const char* socketPath, std::chrono::milliseconds limit, XWindowOwner ownerOf = {})
      : limit_(limit),
        events_(socketPath, Clock::now() + kExchange),
        commands_(socketPath, Clock::now() + kExchange),
        ownerOf_(std::move(ownerOf)) {}

  int Run() {
    const auto setUp = Clock::now() + kExchange;
    if (!events_.ok() || !commands_.ok()) return 1;
    if (!events_.Send(kSubscribe, R"(["window"])", setUp) || !events_.Read(setUp, kLongestReply)) return 1;
    for (;;) {
      Forget(Clock::now());
      if (!input_.Open() && targets_.empty()) return 0;
      pollfd fds[2] = {{events_.fd(), POLLIN, 0}, {0, POLLIN, 0}};
      poll(fds, input_.Open() ? 2 : 1, Timeout(Clock::now()));
      if (input_.Open() && (fds[1].revents & (POLLIN | POLLHUP))) TakeRequests();
      if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) TakeEvents();
      if (!events_.ok() || !commands_.ok()) return 1;  // sway is gone, or out of step
    }
  }

 private:
  // Programs whose time is up, and windows nobody asked for in time.
  void Forget(Clock::time_point now) {
    targets_.erase(std::remove_if(targets_.begin(), targets_.end(), [&](const Target& t) { return now >= t.deadline; }),
                   targets_.end());
    unclaimed_.erase(std::remove_if(unclaimed_.begin(), unclaimed_.end(),
                                    [&](const auto& w) { return now - w.second >= kUnclaimedFor; }),
                     unclaimed_.end());
  }

  // Until the first program's time is up; -1 while there is none.
  int Timeout(Clock::time_point now) const {
    int timeout = -1;
    for (const Target& t : targets_) {
      const auto left = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(t.deadline - now).count());
      timeout = timeout < 0 ? left : std::min(timeout, left);
    }
    return timeout;
  }

  void TakeRequests() {
    for (const std::string& line : input_.Read()) {
      auto request = contract::ParseWorkspaceRequestLine(line);
      if (!request || (request->ask != WorkspaceAsk::Workspace && request->ask != WorkspaceAsk::Scratchpad)) continue;
      targets_.push_back({request->pid, request->workspace, request->ask == WorkspaceAsk::Scratchpad,
                          Clock::now() + limit_});
      // A window that came before the request is the program's first.
      for (auto w = unclaimed_.begin(); w != unclaimed_.end(); ++w) {
        if (Claim(w->first)) {
          unclaimed_.erase(w);
          break;
        }
      }
    }
  }

  // What has come, whole messages only; a part waits for the next pass.
  void TakeEvents() {
    while (auto message = events_.ReadReady(kLongestEvent)) {
      if (message->type != kWindowEvent) continue;
      auto window = ParseNewWindow(message->payload);
      if (window && window->pid == 0 && window->xWindow != 0 && ownerOf_) window->pid = ownerOf_(window->xWindow);
      if (!window || window->pid <= 0) continue;
      if (!Claim(*window) && input_.Open()) unclaimed_.push_back({*window, Clock::now()});
    }
  }

  // The first window of a target's program goes to its workspace: true when one did.
  bool Claim(const NewWindow& window) {
    auto target = std::find_if(targets_.begin(), targets_.end(),
                               [&](const Target& t) { return IsSameOrDescendant(window.pid, t.pid); });
    if (target == targets_.end()) return false;
    Move(window, *target);
    targets_.erase(target);
    return true;
  }

  void Move(const NewWindow& window, const Target& target) {
    const auto deadline = Clock::now() + kExchange;
    commands_.Send(kRunCommand,
                   "[con_id=" + std::to_string(window.container) + "] " +
                       (target.scratchpad ? std::string("move scratchpad")
                                          : "move container to workspace number " + std::to_string(target.workspace)),
                   deadline);
    commands_.Read(deadline, kLongestReply);
  }

  std::chrono::milliseconds limit_;
  SwayIpc events_, commands_;
  XWindowOwner ownerOf_;
  RequestInput input_;
  std::vector<Target> targets_;
  // Windows that came before their program's request did: for the requests still to come.
  std::vector<std::pair<NewWindow, Clock::time_point>> unclaimed_;
};

}  // namespace

int PlaceThroughSway(const char* socketPath, std::chrono::milliseconds limit) {
  return SwayPlacer(socketPath, limit).Run();
}

int PlaceThroughI3(const char* socketPath, const char* display, std::chrono::milliseconds limit) {
  XConnection x(display);
  if (!x.ok()) return 1;
  return SwayPlacer(socketPath, limit, [&](unsigned long window) {
    return WindowOwnerPid(x, static_cast<xcb_window_t>(window));
  }).Run();
}

}  // namespace vorl::workspace
