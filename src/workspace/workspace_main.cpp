// vorlboot-workspace: on sway, moves the first new window of each program it
// is told about to the workspace asked for, or to the scratchpad, then exits;
// on KWin, has KWin place the program's windows (kwin_placer.h).
// It reads "PID WORKSPACE" and "PID scratchpad" lines on standard input until
// the input ends, and gives up on a
// program that shows no window within the time limit. Every exchange with
// sway has a deadline: a sway that stalls, trickles or floods holds it no
// longer than its programs' limits.
//
//   vorlboot-workspace [--limit-ms N]
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "contract/helpers.h"
#include "process/process_tree.h"
#include "process/request_input.h"
#include "workspace/kwin_placer.h"
#include "workspace/new_window.h"
#include "platform/sway/sway_ipc.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Target {
  pid_t pid;
  int workspace;
  bool scratchpad;
  Clock::time_point deadline;
};

// How long one exchange with sway may take.
constexpr std::chrono::seconds kExchange{2};

}  // namespace

int main(int argc, char** argv) {
  using namespace vorl::workspace;
  using namespace vorl::sway;
  const std::chrono::milliseconds limit = vorl::contract::MinimizeLimitFrom(argc, argv);
  const char* socketPath = std::getenv("SWAYSOCK");
  // Started where sway is not: on KWin, which places windows through its scripting.
  if (!socketPath || !*socketPath) return PlaceThroughKWin(limit);
  const auto setUp = Clock::now() + kExchange;
  SwayIpc events(socketPath, setUp), commands(socketPath, setUp);
  if (!events.ok() || !commands.ok()) return 1;
  if (!events.Send(kSubscribe, R"(["window"])", setUp) || !events.Read(setUp, kLongestReply)) return 1;

  std::vector<Target> targets;
  // Windows that came before their program's request did: for the requests still to come.
  std::vector<std::pair<NewWindow, Clock::time_point>> unclaimed;
  auto move = [&](const NewWindow& window, const Target& target) {
    const auto deadline = Clock::now() + kExchange;
    commands.Send(kRunCommand,
                  "[con_id=" + std::to_string(window.container) + "] " +
                      (target.scratchpad ? std::string("move scratchpad")
                                         : "move container to workspace number " + std::to_string(target.workspace)),
                  deadline);
    commands.Read(deadline, kLongestReply);
  };
  // The first window of a target's program goes to its workspace: true when one did.
  auto claim = [&](const NewWindow& window) {
    auto target = std::find_if(targets.begin(), targets.end(),
                               [&](const Target& t) { return vorl::IsSameOrDescendant(window.pid, t.pid); });
    if (target == targets.end()) return false;
    move(window, *target);
    targets.erase(target);
    return true;
  };
  vorl::RequestInput input;
  for (;;) {
    const auto now = Clock::now();
    targets.erase(std::remove_if(targets.begin(), targets.end(), [&](const Target& t) { return now >= t.deadline; }),
                  targets.end());
    unclaimed.erase(std::remove_if(unclaimed.begin(), unclaimed.end(),
                                   [&](const auto& w) { return now - w.second >= std::chrono::seconds(2); }),
                    unclaimed.end());
    if (!input.Open() && targets.empty()) return 0;
    int timeout = -1;
    for (const Target& t : targets) {
      auto left = std::chrono::ceil<std::chrono::milliseconds>(t.deadline - now).count();
      timeout = timeout < 0 ? static_cast<int>(left) : std::min(timeout, static_cast<int>(left));
    }
    pollfd fds[2] = {{events.fd(), POLLIN, 0}, {0, POLLIN, 0}};
    poll(fds, input.Open() ? 2 : 1, timeout);
    if (input.Open() && (fds[1].revents & (POLLIN | POLLHUP))) {
      for (const std::string& line : input.Read()) {
        auto request = vorl::contract::ParseWorkspaceRequestLine(line);
        if (!request || request->minimized || request->tellShown) continue;
        targets.push_back({request->pid, request->workspace, request->scratchpad, Clock::now() + limit});
        for (auto w = unclaimed.begin(); w != unclaimed.end(); ++w) {
          if (claim(w->first)) {
            unclaimed.erase(w);
            break;
          }
        }
      }
    }
    if (!(fds[0].revents & (POLLIN | POLLHUP | POLLERR))) continue;
    // What has come, whole messages only; a part waits for the next pass.
    while (auto message = events.ReadReady(kLongestEvent)) {
      if (message->type != kWindowEvent) continue;
      auto window = ParseNewWindow(message->payload);
      if (!window) continue;
      if (!claim(*window) && input.Open()) unclaimed.push_back({*window, Clock::now()});
    }
    if (!events.ok() || !commands.ok()) return 1;  // sway is gone, or out of step
  }
}
