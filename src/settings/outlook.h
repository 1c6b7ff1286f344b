#pragma once
// What the chooser would make of the profile as edited, in vorlcheck's own
// words: its warnings, and the start record a double click on a
// configuration would write now. Plain C++; the window runs it off its
// thread, since the report asks buses and probes, each within its deadline.
#include <string>

#include "check/profile_report.h"

namespace vorl {

struct Outlook {
  std::string warnings;  // vorlcheck's warning lines, as it words them; empty for none
  std::string plan;      // vorlcheck --plan's lines for the configuration
};

// `profile` is a path; `configuration` empty: the count's start.
Outlook LookAhead(const std::string& profile, const std::string& configuration, const ReportLanguage& language);

}  // namespace vorl
