#pragma once
// The user's language for the window, the boxes, vorlcheck's report and the
// programs' help: this program's catalogue, built in, and Qt's own, as
// installed. Under English and the C
// locale nothing is loaded and every text stays as written. The start record
// is never translated.
#include <QTranslator>

#include "launcher/launch_messages.h"

class QCoreApplication;
class QLocale;

namespace vorl {

class Translations {
 public:
  // The chooser passes the locale the environment names (LC_ALL, LC_MESSAGES, LANG).
  explicit Translations(const QLocale& locale);
  // The boxes' texts in that language; usable before any Qt application exists.
  const LaunchWording& Launch() const { return launch_; }
  // Any other text of this program's catalogue in that language: the
  // English as written where there is none.
  std::string Text(const char* context, const char* english) const;
  // For the window's texts, Qt's own and the direction of the layout.
  void InstallInto(QCoreApplication& application);

 private:
  QTranslator own_;
  QTranslator qt_;
  bool ownLoaded_ = false;
  bool qtLoaded_ = false;
  LaunchWording launch_;
};

}  // namespace vorl
