/*
 * Runs the profile through the checker and the start planner and keeps the text of both: the
 * report gives the warnings, the plan its lines followed by its error.
 */
#include "settings/outlook.h"

#include <sstream>

#include "check/report_texts.h"
#include "check/start_plan.h"

namespace vorl {

Outlook LookAhead(const std::string& profile, const std::string& configuration, const ReportLanguage& language) {
  Outlook outlook;
  const ProfileReport report = CheckProfile(profile, language);
  // The report's warnings are the indented lines under its heading.
  std::istringstream lines(report.text);
  const std::string heading = language(report_text::kWarnings, kNoCount);
  bool inside = false;
  for (std::string line; std::getline(lines, line);) {
    if (line == heading) {
      inside = true;
    } else if (inside && line.starts_with("  ")) {
      outlook.warnings += line.substr(2) + "\n";
    } else if (inside) {
      // The first line without the indent ends the section, so indented lines under a later
      // heading are not taken.
      break;
    }
  }
  const StartPlan plan = PlanStart(profile, {}, configuration.empty() ? std::nullopt : std::optional(configuration));
  outlook.plan = plan.lines + plan.error;
  return outlook;
}

}  // namespace vorl
