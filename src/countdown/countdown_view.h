#pragma once
// What the countdown drives on the window: the count label and the two buttons.
#include <string>

namespace vorl {

class CountdownView {
 public:
  virtual ~CountdownView() = default;
  virtual void ShowCount(const std::string& text) = 0;
  virtual void ShowCountRed() = 0;
  virtual void SetPauseVisible(bool visible) = 0;
  virtual void SetContinueVisible(bool visible) = 0;
};

}  // namespace vorl
