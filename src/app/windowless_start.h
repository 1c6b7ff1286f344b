#pragma once
// A login with no choice to make (Countdown=0) needs no window: the
// configuration starts as the count's end starts it, and Qt's application
// is made only when a box has to be shown.
#include <memory>

#include "app/translations.h"
#include "framework/dialogs.h"
#include "framework_qt/qt_dialogs.h"

class QApplication;

namespace vorl {

// The boxes through Qt, its application made for the first of them.
class LazyQtDialogs : public Dialogs {
 public:
  LazyQtDialogs(int& argc, char** argv, Translations& translations);
  ~LazyQtDialogs() override;
  void MessageDlg(const std::string& text, int helpContext) override;
  void ErrorBox(const std::string& caption, const std::string& text) override;

 private:
  void Ensure();
  int& argc_;
  char** argv_;
  Translations& translations_;
  std::unique_ptr<QApplication> application_;
  QtDialogs boxes_;
};


}  // namespace vorl
