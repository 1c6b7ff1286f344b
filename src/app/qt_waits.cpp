/*
 * Lets Qt's event loop run during a start sequence's pauses and hides the chooser's windows.
 */
#include "app/qt_waits.h"

#include <QApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace vorl {

void QtWaits::PauseUntilReadable(const std::vector<int>& descriptors, std::chrono::milliseconds span) {
  if (!QCoreApplication::instance()) return SessionWaits::PauseUntilReadable(descriptors, span);
  QEventLoop loop;
  // The loop is the timer's context: if a descriptor ends the pause first, the loop's destruction
  // drops the pending shot.
  QTimer::singleShot(span, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  std::vector<std::unique_ptr<QSocketNotifier>> notifiers;
  // Any one readable descriptor ends the pause; nothing is read here, so the data stays for the
  // caller.
  for (int d : descriptors) {
    notifiers.push_back(std::make_unique<QSocketNotifier>(d, QSocketNotifier::Read));
    QObject::connect(notifiers.back().get(), &QSocketNotifier::activated, &loop, &QEventLoop::quit);
  }
  loop.exec();
}

void QtWaits::HideChooser() {
  if (!QCoreApplication::instance()) return;
  // A box closed while the chooser is hidden must not end the run.
  QApplication::setQuitOnLastWindowClosed(false);
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) window->hide();
  }
}

}  // namespace vorl
