// vorlcheck [--plan] [PROFILE]: tells what the chooser would do with its
// profile, or with PROFILE, and starts nothing.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include <QLocale>

#include "app/message_languages.h"
#include "app/translations.h"
#include "check/profile_report.h"
#include "check/report_texts.h"
#include "check/start_plan.h"
#include "contract/command_line.h"
#include "platform/record/standard_error_log.h"
#include "platform/session/display_deadline.h"
#include "platform/session/session_bus.h"

int main(int argc, char** argv) {
  vorl::OpenClosedStandardStreams();
  const vorl::Translations translations{vorl::MessageLanguages(std::getenv)};
  const vorl::ReportLanguage language = [&](const char* english, int count) {
    return translations.Text("vorlcheck", english, count);
  };
  const std::string usage = language(vorl::report_text::kUsage, vorl::kNoCount);
  // A profile of that name is still read as ./--help or ./--version.
  if (vorl::contract::AnsweredHelpOrVersion(argc, argv, "vorlcheck", [&] { return usage; })) return 0;
  bool plan = argc > 1 && std::strcmp(argv[1], "--plan") == 0;
  int rest = argc - 1 - (plan ? 1 : 0);
  const char* profile = rest == 1 ? argv[argc - 1] : "";
  if (rest > 1 || (rest == 1 && std::strcmp(profile, "-h") == 0)) {
    std::fputs(usage.c_str(), rest > 1 ? stderr : stdout);
    return rest > 1 ? 2 : 0;
  }
  // As the chooser: a display that never answers ends the check with a line
  // naming it, before anything asks it.
  if (const char* display = std::getenv("DISPLAY"); display && *display) {
    vorl::DisplayDeadline(std::getenv, "vorlcheck", "nothing was checked", 2).AskX(display);
  }
  // As the chooser: a bus that does not answer is done without, and none is started.
  vorl::DoWithoutASickBus(std::chrono::milliseconds(1000));
  try {
    if (plan) {
      vorl::StartPlan start = vorl::PlanStart(profile);
      std::fputs(start.lines.c_str(), stdout);
      std::fputs(start.error.c_str(), stderr);
      return start.exitStatus;
    }
    vorl::ProfileReport report = vorl::CheckProfile(profile, language, translations.Launch());
    std::fputs(report.text.c_str(), stdout);
    return report.exitStatus;
  } catch (const std::bad_alloc&) {
    std::fputs("vorlcheck: out of memory while reading the profile.\n", stderr);
    return 2;
  }
}
