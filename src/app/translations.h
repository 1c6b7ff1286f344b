#pragma once
// The user's language for the window, the boxes, vorlcheck's report and the
// programs' help: this program's catalogue, built in, and Qt's own, as
// installed. Under English and the C
// locale nothing is loaded and every text stays as written. The start record
// is never translated.
#include <QTranslator>

#include <string>
#include <vector>

#include "launcher/launch_messages.h"

class QCoreApplication;
class QLocale;

namespace vorl {

class Translations {
 public:
  // The first of `languages` (as MessageLanguages gives them) that is English,
  // C or has a catalogue; none where none is.
  explicit Translations(const std::vector<std::string>& languages);
  explicit Translations(const QLocale& locale);
  // The boxes' texts in that language; usable before any Qt application exists.
  const LaunchWording& Launch() const { return launch_; }
  // Any other text of this program's catalogue in that language: the
  // English as written where there is none.
  // A text with %n tells of `count` things: its form for that count, %n filled in.
  std::string Text(const char* context, const char* english, int count = -1) const;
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
