/*
 * Has the first windows of X11 programs looked after by a helper process reached through helper_.
 * NewStartupId starts the helper if needed and returns an id for the launch; Watch then sends the
 * request, which carries the program's pid, and Shown reads the helper's answers. Between these
 * calls told_ keeps the last known state by pid.
 */
#include "platform/shell/minimize_watcher.h"

#include <gio/gio.h>
#include <unistd.h>

#include <cstdlib>
#include <random>

#include "contract/helpers.h"
#include "platform/session/session_bus.h"

namespace vorl {

bool CanMinimizeHere(const Session& session) { return !session.x11Display.empty(); }

bool KWinPlacesWindows(const Session& session) {
  if (!session.KWinWayland()) return false;
  g_autoptr(GDBusConnection) bus = SharedSessionBus();
  return PeerAnswers(bus, "org.kde.KWin", "/Scripting", std::chrono::milliseconds(1000));
}

namespace {

std::vector<std::string> HelperCommand(const std::string& path, int limitMs) {
  if (path.empty()) return {};
  return contract::MinimizeCommand(path, std::chrono::milliseconds(limitMs));
}

}  // namespace

MinimizeWatcher::MinimizeWatcher(ChildReaper& reaper, std::string helperPath, int limitMs, Session session)
    : helper_(reaper, HelperCommand(helperPath, limitMs)), session_(std::move(session)) {}

std::string MinimizeWatcher::NewStartupId() {
  if (!CanMinimizeHere(session_) || !helper_.Ensure()) return {};
  std::random_device random;
  return "vorlboot-" + std::to_string(getpid()) + "-" + std::to_string(++counter_) + "-" +
         std::to_string(random()) + "_TIME0";
}

bool MinimizeWatcher::Watch(const contract::MinimizeRequest& request) {
  // A helper that is gone (no window manager) leaves the programs as they are.
  if (!helper_.Open()) return true;
  // Gone meanwhile: as without one. Busy: this window is passed over.
  if (!helper_.Send(contract::RequestLine(request))) return !helper_.Open();
  // Entered only once the line has been taken: for a pid with no entry Shown says CannotTell.
  // NotYet also overwrites what was known of an earlier program with the same pid.
  if (request.tellShown) told_[request.pid] = WindowShown::NotYet;
  return true;
}

WindowShown MinimizeWatcher::Shown(pid_t pid) {
  std::vector<std::string> lines;
  bool open = helper_.Receive(lines);
  for (const std::string& line : lines) {
    if (auto answer = contract::ParseAnswerLine(line)) {
      // An answer may be about another program than the one asked for, so each is stored under its
      // own pid; otherwise it would be lost.
      told_[answer->pid] = answer->shown ? WindowShown::Yes : WindowShown::CannotTell;
    }
  }
  auto it = told_.find(pid);
  if (it == told_.end()) return WindowShown::CannotTell;
  // What it has not told, it never will.
  if (it->second == WindowShown::NotYet && !open) it->second = WindowShown::CannotTell;
  return it->second;
}

}  // namespace vorl
