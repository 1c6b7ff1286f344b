#pragma once
// Puts each started program in a unit of its own with the session's systemd
// user manager, as desktop launchers do, so that it belongs to the session
// and not to the chooser: stopping the chooser's unit leaves it running, and
// the session's tools show and manage it by its own name.
#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <string>

#include "platform_api/start_log.h"

struct _GDBusConnection;

namespace vorl {

// The longest unit name systemd takes.
inline constexpr std::size_t kUnitNameMax = 255;

// systemd's escaping for a part of a unit name, at most `limit` characters.
std::string EscapeUnitNamePart(const std::string& text, std::size_t limit = kUnitNameMax);
// "app-vorlboot-<id>-<pid>.scope", the id cut so that the whole fits.
inline constexpr const char* kScopeNamePattern = "app-vorlboot-*.scope";
std::string ScopeName(const std::string& id, pid_t pid);

class SessionUnits {
 public:
  // A refused request is noted in `record`.
  explicit SessionUnits(StartLog& record = StartLog::None()) : answers_(new Answers{0, &record}) {}
  ~SessionUnits();
  SessionUnits(const SessionUnits&) = delete;
  SessionUnits& operator=(const SessionUnits&) = delete;

  // Asks, without waiting, for a transient scope holding `pid`: its name, or
  // empty when nothing is asked (no session bus, no user manager on it). A
  // refusal leaves the program where it is.
  std::string PlaceInOwnUnit(pid_t pid, const std::string& id, const std::string& programName);
  // Waits until every request is answered, at most `limit` in all.
  void Finish(std::chrono::milliseconds limit);
  // Whether programs will get a unit of their own here, and if not, what is
  // missing: the session bus (none answers, or the start's look at it did
  // without it) or the user manager on it. The first call connects to the
  // session bus and holds the connection from then on.
  enum class Reach { Each, NoBus, NoManager };
  Reach Reached();
  bool Available() { return Reached() == Reach::Each; }

 private:
  // Outlives us when an answer is still out at the end.
  struct Answers {
    int pending = 0;
    StartLog* record = nullptr;
  };

  _GDBusConnection* bus_ = nullptr;
  bool looked_ = false;
  Reach reach_ = Reach::NoBus;
  Answers* answers_;
};

}  // namespace vorl
