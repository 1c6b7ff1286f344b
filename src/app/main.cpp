// Vorl Boot's window: the start-up chooser. Builds the real platform once
// and runs the chooser window as the main window. vorlboot runs it in its
// place wherever a start needs the window (or the command line is asked).
#include <sys/prctl.h>

#include <QApplication>
#include <QLocale>

#include "app/desktop_palette.h"
#include "app/fonts_ahead.h"
#include "app/qt_waits.h"
#include "app/start_platform.h"
#include "app/message_languages.h"
#include "app/translations.h"
#include "contract/command_line.h"
#include "contract/helpers.h"
#include "chooser_qt/main_form.h"
#include "framework_qt/application.h"
#include "framework_qt/qt_dialogs.h"
#include "framework_qt/qt_monitors.h"
#include "framework_qt/qt_timer_platform.h"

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

}  // namespace

int main(int argc, char** argv) {
  // Named as the command that runs it, in every list of processes.
  prctl(PR_SET_NAME, vorl::contract::kChooser);
  // Before any file is opened: a login may start us with them closed.
  vorl::OpenClosedStandardStreams();
  // A request for help starts nothing.
  if (vorl::contract::AnsweredHelpOrVersion(argc, argv, "vorlboot", [] {
        return vorl::Translations(vorl::MessageLanguages(std::getenv)).Text("VorlBoot", kUsage);
      })) {
    return 0;
  }
  if (!vorl::DisplayOffered()) {
    std::fputs("vorlboot: no display: neither DISPLAY nor WAYLAND_DISPLAY is set; nothing was started\n", stderr);
    return 1;
  }
  // The claim's questions to the X server go on while the bus is looked at
  // and Qt starts.
  vorl::StartPlatform platform(vorl::ClaimUnderway::Where::Beside);
  // The command line is not ours to read, nor Qt's.
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  // Meanwhile what only reads the environment.
  vorl::Translations translations(vorl::MessageLanguages(std::getenv));
  platform.Complete();
  vorl::ProgramState state;

  vorl::FontsAhead fonts(std::getenv);
  QApplication qt(qtArgc, qtArgv);
  // Qt's first font is the window's: by then there is one configuration.
  fonts.Finish();
  if (platform.HeldByAnother()) return 0;
  platform.displayAnswers.Answered();
  translations.InstallInto(qt);
  vorl::FollowDesktopStyle(qt, std::getenv);
  vorl::QtDialogs dialogs;
  vorl::QtTimerPlatform timer;
  vorl::QtMonitors monitors;
  vorl::QtWaits waits(platform.record, [&platform] { return platform.shell->WindowNews(); });
  vorl::WindowServices services{platform.profile, *platform.shell, *platform.mouse, dialogs,
                                timer, vorl::kListBoxCapacity, platform.record, platform.lastChoice,
                                waits, platform.surroundings, translations.Launch(), monitors};

  vorl::TApplication Application(dialogs);
  Application.SetTitle("Vorl Boot");
  vorl::TMainForm MainForm(Application, services, state);
  Application.Run(MainForm);
  return 0;
}
