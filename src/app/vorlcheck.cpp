// vorlcheck [--plan] [--desktop …] [--session …] [--host …] [--at …] [--power …] [PROFILE]: tells what the chooser would do with its
// profile, or with PROFILE, and starts nothing.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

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
  const std::string usage =
      language(vorl::report_text::kUsage, vorl::kNoCount) + language(vorl::report_text::kMachineOptions, vorl::kNoCount);
  // A profile of that name is still read as ./--help or ./--version.
  if (vorl::contract::AnsweredHelpOrVersion(argc, argv, "vorlcheck", [&] { return usage; })) return 0;
  bool plan = false;
  vorl::MachineAsked machine;
  std::vector<const char*> rest;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--plan") {
      plan = true;
      continue;
    }
    // --desktop NAME or --desktop=NAME
    const std::size_t equals = word.find('=');
    const std::string option = word.substr(0, equals);
    if (option.rfind("--", 0) == 0) {
      std::string value;
      if (equals != std::string::npos) {
        value = word.substr(equals + 1);
      } else if (i + 1 < argc) {
        value = argv[i + 1];
      }
      std::string error;
      if (vorl::TakeMachineOption(option, value, machine, error)) {
        if (equals == std::string::npos) ++i;
        if (error.empty() && (equals != std::string::npos || i < argc)) continue;
        // What cannot be read is shown as given, then how it is given.
        std::fprintf(stderr, "vorlcheck: %s %s\n%s", option.c_str(), value.c_str(), usage.c_str());
        return 2;
      }
    }
    rest.push_back(argv[i]);
  }
  const char* profile = rest.size() == 1 ? rest.front() : "";
  if (rest.size() > 1 || (rest.size() == 1 && std::strcmp(profile, "-h") == 0)) {
    std::fputs(usage.c_str(), rest.size() > 1 ? stderr : stdout);
    return rest.size() > 1 ? 2 : 0;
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
      vorl::StartPlan start = vorl::PlanStart(profile, machine);
      std::fputs(start.lines.c_str(), stdout);
      std::fputs(start.error.c_str(), stderr);
      return start.exitStatus;
    }
    vorl::ProfileReport report = vorl::CheckProfile(profile, language, translations.Launch(), machine);
    std::fputs(report.text.c_str(), stdout);
    return report.exitStatus;
  } catch (const std::bad_alloc&) {
    std::fputs("vorlcheck: out of memory while reading the profile.\n", stderr);
    return 2;
  }
}
