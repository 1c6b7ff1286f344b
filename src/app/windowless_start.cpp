/*
 * Shows message boxes in a run that may have no QApplication yet: both box methods call Ensure
 * first, which makes one when none exists and installs the translations.
 */
#include "app/windowless_start.h"

#include <QApplication>

namespace vorl {

LazyQtDialogs::LazyQtDialogs(int& argc, char** argv, Translations& translations)
    : argc_(argc), argv_(argv), translations_(translations) {}

LazyQtDialogs::~LazyQtDialogs() = default;

void LazyQtDialogs::Ensure() {
  if (application_ || QCoreApplication::instance()) return;
  // QApplication keeps a reference to argc, so the caller's variable must outlive this object.
  application_ = std::make_unique<QApplication>(argc_, argv_);
  translations_.InstallInto(*application_);
  // A box closed must not end anything: the start goes on after it.
  QApplication::setQuitOnLastWindowClosed(false);
}

void LazyQtDialogs::MessageDlg(const std::string& text, int helpContext) {
  Ensure();
  boxes_.MessageDlg(text, helpContext);
}

void LazyQtDialogs::ErrorBox(const std::string& caption, const std::string& text) {
  Ensure();
  boxes_.ErrorBox(caption, text);
}

}  // namespace vorl
