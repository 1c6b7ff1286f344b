#pragma once
// The start record a count that ran out now would write, with what only a
// run can know (pids, units, times, how a wait ends) left out: the chooser's
// own start sequence, carried out against a shell, a mouse and waits that
// decide and start nothing.
#include <optional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "check/planned_machine.h"
#include "framework/ini_file.h"
#include "platform_api/start_event.h"

namespace vorl {

struct StartPlan {
  std::string lines;  // each "vorlboot: …\n"
  // The start sequence's own events among them, as it yielded them.
  std::vector<StartEvent> events;
  // 0: planned; 2: the profile named cannot be read.
  int exitStatus = 0;
  std::string error;
};

// The file vorlcheck reads for `profile` as given on its command line: a name
// given is a path, even without a folder; empty for the chooser's own lookup.
inline std::string ProfileGiven(const std::string& profile) {
  return profile.empty() || profile.find('/') != std::string::npos ? profile : "./" + profile;
}

// Each entry's events, by configuration and key.
using EntryEvents = std::map<std::pair<std::string, std::string>, std::vector<StartEvent>>;

// The start a double click on `configuration` makes, as a plan: no program
// starts, no box shows.
struct ChoicePlan {
  std::vector<StartEvent> events;  // in the order the start yields them
  EntryEvents byEntry;             // each entry's, of the choice and of Common
};
ChoicePlan PlanChoice(const TIniFile& ini, const std::string& configuration, PlannedMachine& here);

// `profile` empty: the file the chooser would read. `machine`: what is
// planned otherwise than here. `chosen`: the start a double click on that
// configuration makes, instead of the count's.
StartPlan PlanStart(const std::string& profile, const MachineAsked& machine = {},
                    const std::optional<std::string>& chosen = std::nullopt);

// A record line's event without its run-only fields (pid=, unit=, ms=,
// helper-pid=); empty for a line only a run can write (how a wait ended).
std::string WithoutRunOnlyFields(const std::string& event);

}  // namespace vorl
