#pragma once
// The modal boxes of the class library.
#include <string>

namespace vorl {

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // The message dialog: titled "Error", stop icon, one "&OK" button.
  virtual void MessageDlg(const std::string& text, int helpContext) = 0;
  // The application's error box for a failure inside an event handler.
  virtual void ErrorBox(const std::string& caption, const std::string& text) = 0;
};

}  // namespace vorl
