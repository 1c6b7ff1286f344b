// Vorl Boot: the start-up chooser. Builds the real platform once and runs
// the chooser window as the main window.
#include <QApplication>
#include <QLocale>

#include "app/desktop_palette.h"
#include "app/fonts_ahead.h"
#include "app/helper_path.h"
#include "app/qt_waits.h"
#include "app/message_languages.h"
#include "app/translations.h"
#include "app/windowless_start.h"
#include "contract/command_line.h"
#include "app/window_route.h"
#include "chooser_qt/main_form.h"
#include "framework_qt/application.h"
#include "framework_qt/qt_dialogs.h"
#include "framework_qt/qt_monitors.h"
#include "framework_qt/qt_timer_platform.h"
#include "platform/mouse/real_mouse_buttons.h"
#include "platform/ini/real_profile_service.h"
#include "platform/shell/real_shell.h"
#include "platform/record/standard_error_log.h"
#include "platform/session/claim_underway.h"
#include "platform/session/display_deadline.h"
#include "platform/state/real_last_choice.h"
#include "platform/surroundings/real_surroundings.h"
#include "platform/session/session_bus.h"
#include "profile/catalogue.h"
#include "profile/profile_names.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* kUsage =
    "usage: vorlboot\n"
    "Shows the configurations of the profile VORL.INI ($XDG_CONFIG_HOME, then\n"
    "$XDG_CONFIG_DIRS), counts down and starts the one selected; with Countdown=0\n"
    "it starts it at once. Other arguments are ignored. See vorlboot(1), VORL.INI(5)\n"
    "and vorlcheck(1).\n";

// Where no display is offered, Qt would abort with a core.
bool HasADisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

// Waits for the claim; true when another chooser holds it.
bool HeldByAnother(vorl::ClaimUnderway& claiming, vorl::StartLog& record) {
  const vorl::DisplayClaim& claim = claiming.Made();
  if (claim.outcome() == vorl::DisplayClaim::Outcome::HeldByAnother) {
    std::fputs("vorlboot: one is already running for this user and display; this one starts nothing\n", stderr);
    return true;
  }
  if (claim.outcome() == vorl::DisplayClaim::Outcome::NotPossible) {
    record.Note("no-claim display=" + vorl::LogQuoted(vorl::ClaimedDisplay(std::getenv)) +
                " why=" + vorl::LogQuoted(claim.why()));
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // Before any file is opened: a login may start us with them closed.
  vorl::OpenClosedStandardStreams();
  // A request for help starts nothing.
  if (vorl::contract::AnsweredHelpOrVersion(argc, argv, "vorlboot", [] {
        return vorl::Translations(vorl::MessageLanguages(std::getenv)).Text("VorlBoot", kUsage);
      })) {
    return 0;
  }
  if (!HasADisplay()) {
    std::fputs("vorlboot: no display: neither DISPLAY nor WAYLAND_DISPLAY is set; nothing was started\n", stderr);
    return 1;
  }
  // A display that never answers ends the start with a line naming it.
  vorl::DisplayDeadline displayAnswers(std::getenv, "vorlboot", "nothing was started", 1);
  // Before anything is shown, started or set: the claim. Its questions to
  // the X server go on while the bus is looked at and Qt starts.
  vorl::ClaimUnderway claiming(std::getenv);
  vorl::SessionBusLook bus(std::chrono::milliseconds(1000));
  // The command line is not ours to read, nor Qt's.
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  // Meanwhile what only reads the environment.
  vorl::StandardErrorLog record;
  vorl::RealProfileService profile([&record](const std::string& path, const std::string& why) {
    record.Note("passed over the profile " + path + ": " + why);
  });
  vorl::RealLastChoice lastChoice(std::getenv);
  // The session is read once; every decision asks it.
  const vorl::Session session = vorl::ReadSession(std::getenv);
  vorl::RealSurroundings surroundings(session);
  vorl::Translations translations(vorl::MessageLanguages(std::getenv));
  const vorl::SessionBus answered = bus.Outcome();
  claiming.AwaitEnvironmentRead();
  // The programs started get the session's address as it was.
  std::vector<vorl::EnvOverride> childEnv;
  if (auto sick = vorl::DoWithoutASickBus(answered)) {
    childEnv.push_back({"DBUS_SESSION_BUS_ADDRESS", sick->address});
  }
  if (auto platform = vorl::ChooserQpaPlatform(session, std::getenv("QT_QPA_PLATFORM"))) {
    setenv("QT_QPA_PLATFORM", platform->c_str(), 1);
    // The programs started choose their own platform, as the session has it.
    childEnv.push_back({"QT_QPA_PLATFORM", std::nullopt});
  }
  vorl::RealShell shell(vorl::MinimizeHelperPath(), vorl::contract::kMinimizeLimit.count(), std::move(childEnv), record,
                        vorl::WorkspaceHelperPath(), session);
  vorl::RealMouseButtons mouse(vorl::ButtonsHelperPath(), &shell.Units(), record, session);
  vorl::ProgramState state;

  // With Countdown=0 there is no choice to make: the start needs no window.
  {
    vorl::TIniFile ini(profile, vorl::kProfileFileName);
    std::size_t rows = 0;
    if (ini.Readable() && ini.ReadInteger(vorl::kOptionsSection, vorl::kCountdownKey, vorl::kDefaultCountdown) == 0) {
      state.Selected = vorl::SelectedWhenTheCountEnds(ini, lastChoice, rows);
      // A list the window could not hold shows its box there, as before.
      if (rows <= static_cast<std::size_t>(vorl::kListBoxCapacity)) {
        if (HeldByAnother(claiming, record)) return 0;
        displayAnswers.Answered();
        vorl::LazyQtDialogs dialogs(qtArgc, qtArgv, translations);
        vorl::QtWaits waits(record, [&shell] { return shell.WindowNews(); });
        vorl::TApplication application(dialogs);
        application.SetTitle("Vorl Boot");
        vorl::Launcher launcher(ini, state, shell, mouse, dialogs, record, lastChoice, waits, surroundings,
                                translations.Launch());
        application.Guard([&] { launcher.StartAsTheCountEnds(); });
        return 0;
      }
    }
  }

  vorl::FontsAhead fonts(std::getenv);
  QApplication qt(qtArgc, qtArgv);
  // Qt's first font is the window's: by then there is one configuration.
  fonts.Finish();
  if (HeldByAnother(claiming, record)) return 0;
  displayAnswers.Answered();
  translations.InstallInto(qt);
  vorl::FollowDesktopStyle(qt, std::getenv);
  vorl::QtDialogs dialogs;
  vorl::QtTimerPlatform timer;
  vorl::QtMonitors monitors;
  vorl::QtWaits waits(record, [&shell] { return shell.WindowNews(); });
  vorl::WindowServices platform{profile, shell,      mouse,     dialogs, timer, vorl::kListBoxCapacity,
                          record,  lastChoice, waits, surroundings, translations.Launch(), monitors};

  vorl::TApplication Application(dialogs);
  Application.SetTitle("Vorl Boot");
  vorl::TMainForm MainForm(Application, platform, state);
  Application.Run(MainForm);
  return 0;
}
