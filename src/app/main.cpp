// Vorl Boot: the start-up chooser. Builds the real platform once and runs
// the chooser window as the main window.
#include <QApplication>

#include "app/helper_path.h"
#include "chooser/main_form.h"
#include "framework/application.h"
#include "framework/qt_dialogs.h"
#include "framework/qt_timer_platform.h"
#include "platform/real_mouse_buttons.h"
#include "platform/real_profile_service.h"
#include "platform/real_shell.h"

int main(int, char** argv) {
  // The window's fonts and colours are fixed; the desktop's theme plugin
  // would only slow the start.
  QGuiApplication::setDesktopSettingsAware(false);
  // The command line is not ours to read, nor Qt's.
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QApplication qt(qtArgc, qtArgv);

  vorl::RealProfileService profile;
  vorl::RealShell shell(vorl::MinimizeHelperPath());
  vorl::RealMouseButtons mouse;
  vorl::QtDialogs dialogs;
  vorl::QtTimerPlatform timer;
  vorl::Platform platform{profile, shell, mouse, dialogs, timer};
  vorl::ProgramState state;

  vorl::TApplication Application(dialogs);
  Application.SetTitle("Vorl Boot");
  vorl::TMainForm MainForm(Application, platform, state);
  Application.Run(MainForm);
  return 0;
}
