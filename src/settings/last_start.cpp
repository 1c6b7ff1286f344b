/*
 * Replays the kept events in order and gives each to an entry of the configuration. "start" and
 * "common" open a block, and only events in blocks of the wanted configuration count. Two marks
 * carry the state: next, the first entry not yet passed, and current, an entry that has waited but
 * not started.
 */
#include "settings/last_start.h"

#include <algorithm>

namespace vorl {
namespace {

bool Waiting(const std::string& what) {
  return what == "waiting" || what == "waited" || what == "timed-out" || what == "not-waited" || what == "delayed";
}

}  // namespace

LastStart LastStartOf(const std::vector<KeptEvent>& events, const std::string& configuration,
                      const std::vector<std::string>& keys) {
  LastStart last;
  for (const std::string& key : keys) last.entries.push_back({.key = key});
  std::optional<std::string> block;  // the configuration the events are of
  std::size_t next = 0;
  std::optional<std::size_t> current;  // an entry that waits and has not started yet
  // Moving next past the settled entry lets a later event find a second entry with the same key.
  auto settle = [&](std::size_t at, EntryOutcome::Kind kind, const KeptEvent& kept) {
    EntryOutcome& outcome = last.entries[at];
    outcome.kind = kind;
    outcome.unixMs = kept.unixMs;
    outcome.event = kept.event;
    next = at + 1;
    current.reset();
  };
  for (const KeptEvent& kept : events) {
    const StartEvent& event = kept.event;
    const std::string& what = event.what();
    if (what == "start" || what == "common") {
      if (what == "start") {
        last.kept = true;
        last.unixMs = kept.unixMs;
        last.start = event;
      }
      block = event.Value("configuration");
      next = 0;
      current.reset();
      last.ran |= block == configuration;
      continue;
    }
    if (block != configuration) continue;
    if (auto entry = event.Value("entry")) {
      // Searches from next on only. With keys A, B, C and B passed over, next is 2, so a "started"
      // that follows goes to C and A stays NotRun.
      auto found = std::find(keys.begin() + static_cast<std::ptrdiff_t>(std::min(next, keys.size())), keys.end(), *entry);
      if (found == keys.end()) continue;  // an entry the profile no longer has there
      const std::size_t at = static_cast<std::size_t>(found - keys.begin());
      if (Waiting(what)) {
        // A wait settles nothing: next stays, so further waits of this entry find it again, and
        // current makes the coming "started" or "refused" its own.
        last.entries[at].waits.push_back(event);
        current = at;
      } else if (what == "passed-over") {
        settle(at, EntryOutcome::Kind::PassedOver, kept);
      } else if (what == "malformed") {
        settle(at, EntryOutcome::Kind::Malformed, kept);
      }
    } else if (what == "started" || what == "refused") {
      const std::size_t at = current.value_or(next);
      // More programs started than the profile has entries now; the surplus is dropped.
      if (at >= keys.size()) continue;
      settle(at, what == "started" ? EntryOutcome::Kind::Started : EntryOutcome::Kind::Refused, kept);
    }
  }
  return last;
}

}  // namespace vorl
