#pragma once
// The application object: title, main window, event loop, the terminate
// request, minimise and restore notifications, and the error box.
#include <QObject>
#include <functional>
#include <string>

#include "framework/dialogs.h"

class QWidget;

namespace vorl {

class TApplication : public QObject {
 public:
  explicit TApplication(Dialogs& dialogs) : dialogs_(dialogs) {}

  void SetTitle(const std::string& title);
  const std::string& Title() const { return title_; }

  // Called after the main window is minimised, and after it is restored.
  std::function<void()> OnMinimize;
  std::function<void()> OnRestore;

  // Shows `mainForm` in its normal state and dispatches events until a
  // terminate request or the closing of the main window.
  void Run(QWidget& mainForm);
  // Watches `mainForm` for minimise and restore.
  void SetMainForm(QWidget& mainForm);
  // The event loop ends once the current handler has finished.
  void Terminate();
  bool TerminateRequested() const { return terminateRequested_; }

  // Runs one event handler; a failure of the class library inside it is
  // shown in the error box and abandons the rest of the handler only.
  void Guard(const std::function<void()>& handler);
  void ShowException(const std::string& message);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Dialogs& dialogs_;
  std::string title_;
  QWidget* mainForm_ = nullptr;
  bool minimized_ = false;
  bool terminateRequested_ = false;
};

}  // namespace vorl
