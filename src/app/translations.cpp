/*
 * Loads the catalogues for a locale once, in the constructor, and answers texts from them later; a
 * text without a translation comes back in English. The box texts are translated at once into
 * launch_, so they need no installed translator.
 */
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace vorl {
namespace {

// The catalogue's key for a box text: its lines end in "\n" there.
std::string Translated(const QTranslator& catalogue, const std::string& english) {
  // Box texts end their lines in "\r\n": "a\r\nb" is looked up as "a\nb", and the translation is
  // turned back below.
  const QString key = QString::fromStdString(english).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QString text = catalogue.translate("VorlBoot", key.toUtf8().constData());
  if (text.isEmpty()) return english;
  return text.replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toStdString();
}

}  // namespace

Translations::Translations(const QLocale& locale) : launch_(LaunchWording::English()) {
  if (locale.language() == QLocale::English || locale.language() == QLocale::C) return;
  ownLoaded_ = own_.load(locale, QStringLiteral("vorlboot"), QStringLiteral("_"), QStringLiteral(":/i18n"));
  qtLoaded_ = qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (!ownLoaded_) return;
  const LaunchWording& english = LaunchWording::English();
  launch_ = {Translated(own_, english.noAssociation), Translated(own_, english.shellError),
             Translated(own_, english.malformed)};
}

std::string Translations::Text(const char* context, const char* english) const {
  if (!ownLoaded_) return english;
  const QString text = own_.translate(context, english);
  return text.isEmpty() ? std::string(english) : text.toStdString();
}

void Translations::InstallInto(QCoreApplication&) {
  if (qtLoaded_) QCoreApplication::installTranslator(&qt_);
  // Qt asks the translator installed last first, so this program's catalogue goes before Qt's own.
  if (ownLoaded_) QCoreApplication::installTranslator(&own_);
}

}  // namespace vorl
