#include "app/qt_waits.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

namespace vorl {

void QtWaits::Pause(std::chrono::milliseconds span) {
  QEventLoop loop;
  QTimer::singleShot(span, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

void QtWaits::HideChooser() {
  // A box closed while the chooser is hidden must not end the run.
  QApplication::setQuitOnLastWindowClosed(false);
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) window->hide();
  }
}

}  // namespace vorl
