#pragma once
// A start sequence's waits in the running chooser: Qt's events go on during
// a pause, as the session's waits are told.
#include "platform/awaited/session_waits.h"

namespace vorl {

class QtWaits : public SessionWaits {
 public:
  using SessionWaits::SessionWaits;
  void HideChooser() override;

 protected:
  // With no Qt application yet (a start without a window), a plain wait.
  void PauseUntilReadable(const std::vector<int>& descriptors, std::chrono::milliseconds span) override;
};

}  // namespace vorl
