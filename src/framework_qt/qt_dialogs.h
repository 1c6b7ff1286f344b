#pragma once
#include "framework/dialogs.h"

class QString;

namespace vorl {

// The boxes as modal Qt message boxes: stop icon, one OK button that Enter
// and Esc press, plain text.
class QtDialogs : public Dialogs {
 public:
  void MessageDlg(const std::string& text, int helpContext) override;
  void ErrorBox(const std::string& caption, const std::string& text) override;
};

// Profile texts use CR LF line breaks; Qt wants LF.
QString BoxText(const std::string& text);

}  // namespace vorl
