#pragma once
// What the chooser would do with a profile, told without starting anything.
#include <string>

#include "check/planned_machine.h"
#include "check/report_texts.h"
#include "launcher/launch_messages.h"

namespace vorl {

struct ProfileReport {
  std::string text;
  // 0: it would start without an error box; 1: a start would show one;
  // 2: the profile cannot be read.
  int exitStatus = 0;
};

// The example profile, where this build installs it.
inline constexpr const char* kExampleProfile = VORL_EXAMPLE_PROFILE;

// `profile` empty: the file the chooser would read. The report is in
// `language`, its error boxes worded as the chooser words them (`boxes`);
// names and keys stay as the profile has them. `machine`: what is planned
// otherwise than here.
ProfileReport CheckProfile(const std::string& profile, const ReportLanguage& language = InEnglish,
                           const LaunchWording& boxes = LaunchWording::English(), const MachineAsked& machine = {});

}  // namespace vorl
