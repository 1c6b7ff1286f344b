#include "framework_qt/application.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "framework/guarded.h"

namespace vorl {

void TApplication::SetTitle(const std::string& title) {
  // Not Qt's display name: Qt would append it to every other window's title.
  title_ = title;
}

void TApplication::SetMainForm(QWidget& mainForm) {
  if (mainForm_) mainForm_->removeEventFilter(this);
  mainForm_ = &mainForm;
  minimized_ = mainForm.isMinimized();
  mainForm.installEventFilter(this);
}

void TApplication::Run(QWidget& mainForm) {
  if (mainForm_ != &mainForm) SetMainForm(mainForm);
  mainForm.showNormal();
  QApplication::exec();
  mainForm.hide();
}

void TApplication::Terminate() {
  terminateRequested_ = true;
  QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void TApplication::ShowException(const std::string& message) { ShowFailure(dialogs_, title_, message); }

void TApplication::Guard(const std::function<void()>& handler) { Guarded(dialogs_, title_, handler); }

bool TApplication::eventFilter(QObject* watched, QEvent* event) {
  // Edge-triggered on the last state seen: a repeated minimise is no event.
  if (watched == mainForm_ && event->type() == QEvent::WindowStateChange) {
    bool minimized = mainForm_->isMinimized();
    if (minimized != minimized_) {
      minimized_ = minimized;
      const auto& handler = minimized ? OnMinimize : OnRestore;
      if (handler) Guard(handler);
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace vorl
