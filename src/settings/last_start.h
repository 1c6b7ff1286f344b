#pragma once
// What the last start did with each entry of a configuration, from the
// record the chooser keeps: started (when, pid), refused (the result),
// passed over (why), what it waited for and how long, or not run at all.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/state/kept_start.h"

namespace vorl {

struct EntryOutcome {
  enum class Kind { NotRun, Started, Refused, PassedOver, Malformed };
  std::string key;
  Kind kind = Kind::NotRun;
  std::int64_t unixMs = 0;
  StartEvent event{""};            // the event that settled it
  std::vector<StartEvent> waits;   // waiting, waited, timed-out, not-waited, delayed
};

struct LastStart {
  bool kept = false;               // whether any start is kept
  std::int64_t unixMs = 0;         // when it began
  StartEvent start{""};            // its "start" event
  bool ran = false;                // whether the configuration was started in it
  std::vector<EntryOutcome> entries;
};

// `keys`: the configuration's entries in start order, as the profile has
// them now. A started or refused program is the next entry's that has not
// been settled, since the record names the entry only where it passes one
// over or waits.
LastStart LastStartOf(const std::vector<KeptEvent>& events, const std::string& configuration,
                      const std::vector<std::string>& keys);

}  // namespace vorl
