/*
 * Loads the catalogue of the first usable language and serves texts from it, falling back to the
 * English original. The constructor fills the launch wording once, while Text() looks its texts up
 * on each call. InstallInto() hands Qt pointers to the same translators, so this object must live
 * as long as Qt is to use them.
 */
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace vorl {
namespace {

// The catalogue's key for a box text: its lines end in "\n" there.
std::string Translated(const QTranslator& catalogue, const std::string& english) {
  // "a\r\nb" is looked up as "a\nb", and the line ends are put back afterwards.
  const QString key = QString::fromStdString(english).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QString text = catalogue.translate("VorlBoot", key.toUtf8().constData());
  if (text.isEmpty()) return english;
  return text.replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toStdString();
}

}  // namespace

Translations::Translations(const QLocale& locale) : Translations(std::vector{locale.name().toStdString()}) {}

Translations::Translations(const std::vector<std::string>& languages) : launch_(LaunchWording::English()) {
  // Down the list as gettext goes: a language without a catalogue is passed.
  for (const std::string& name : languages) {
    const QLocale locale(QString::fromStdString(name));
    // English needs no catalogue and ends the search: with "en" before "de" the texts stay
    // English.
    if (locale.language() == QLocale::English || name == "C" || name == "POSIX") return;
    // QLocale turns a name it does not know into C, so such an entry is skipped.
    if (locale.language() == QLocale::C) continue;
    ownLoaded_ = own_.load(locale, QStringLiteral("vorlboot"), QStringLiteral("_"), QStringLiteral(":/i18n"));
    if (!ownLoaded_) continue;
    qtLoaded_ = qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    break;
  }
  if (!ownLoaded_) return;
  const LaunchWording& english = LaunchWording::English();
  launch_ = {Translated(own_, english.noAssociation), Translated(own_, english.shellError),
             Translated(own_, english.malformed)};
}

// A negative count means none: no plural form is chosen and "%n" stays in the text.
std::string Translations::Text(const char* context, const char* english, int count) const {
  QString text = ownLoaded_ ? own_.translate(context, english, nullptr, count) : QString();
  // A text without plural forms is found only without a count.
  if (text.isEmpty() && ownLoaded_ && count >= 0) text = own_.translate(context, english);
  if (text.isEmpty()) text = QString::fromUtf8(english);
  if (count >= 0) text.replace(QStringLiteral("%n"), QString::number(count));
  return text.toStdString();
}

void Translations::InstallInto(QCoreApplication&) {
  // Qt asks the translator installed last first, so the program's own catalogue goes before Qt's.
  if (qtLoaded_) QCoreApplication::installTranslator(&qt_);
  if (ownLoaded_) QCoreApplication::installTranslator(&own_);
}

}  // namespace vorl
