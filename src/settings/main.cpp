// vorlboot-settings: edits the user's profile in a window of its own.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

#include "app/message_languages.h"
#include "app/translations.h"
#include "check/profile_report.h"
#include "contract/command_line.h"
#include "platform/ini/profile_file.h"
#include "platform/record/standard_error_log.h"
#include "platform/session/session_bus.h"
#include "settings/profile_session.h"
#include "settings/settings_window.h"
#include "settings/tr.h"

namespace {

constexpr const char* kUsage =
    "Usage: vorlboot-settings [--help] [--version]\n"
    "Edits the Vorl Boot profile, VORL.INI, in a window: its options, its\n"
    "configurations and the programs each starts. Lines it does not change\n"
    "are kept as they are.\n";

}  // namespace

int main(int argc, char** argv) {
  vorl::OpenClosedStandardStreams();
  // Answered before QApplication exists, so --help and --version work without a display too.
  if (vorl::contract::AnsweredHelpOrVersion(argc, argv, "vorlboot-settings", [] { return kUsage; })) return 0;
  QApplication app(argc, argv);
  QTranslator own, qt;
  const QLocale locale = QLocale::system();
  // The texts in the code are English, so no catalogue is needed for English or the C locale.
  if (locale.language() != QLocale::English && locale.language() != QLocale::C) {
    // Tries the fuller name before the shorter one: for Austrian German, vorlboot-settings_de_AT
    // before vorlboot-settings_de.
    if (own.load(locale, QStringLiteral("vorlboot-settings"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
      QApplication::installTranslator(&own);
    }
    // Qt's own texts, such as those of the standard buttons, come from a separate catalogue;
    // either one may be missing without stopping the other.
    if (qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QApplication::installTranslator(&qt);
    }
  }
  QApplication::setApplicationDisplayName(vorl::Tr("Vorl Boot Settings"));

  vorl::ProfileToEdit found = vorl::FindProfileToEdit(std::getenv, vorl::kExampleProfile);
  const std::string refusal = vorl::Refusal(found);
  // Checked before the session is made from found. The reason goes to standard error and into a
  // box, and the exit status is 1.
  if (!refusal.empty()) {
    std::fprintf(stderr, "vorlboot-settings: %s\n", refusal.c_str());
    QMessageBox::critical(nullptr, vorl::Tr("Vorl Boot Settings"),
                          vorl::Tr("The profile is left as it is: %1.").arg(QString::fromStdString(refusal)));
    return 1;
  }
  // vorlcheck's warnings in vorlcheck's words, from the chooser's catalogue.
  const vorl::Translations chooser{vorl::MessageLanguages(std::getenv)};
  // Holds chooser by reference, so chooser must outlive the window that gets this function.
  vorl::ReportLanguage language = [&chooser](const char* english, int count) {
    return chooser.Text("vorlcheck", english, count);
  };
  // As vorlcheck: a bus that does not answer is done without, and none is started.
  vorl::DoWithoutASickBus(std::chrono::milliseconds(1000));
  vorl::ProfileSession session(std::move(found));
  // Declared last, so it is destroyed before the session and the chooser it was given.
  vorl::SettingsWindow window(session, language, chooser.Launch());
  window.show();
  return QApplication::exec();
}
