/*
 * A repeating timer backed by one QTimer, with at most one tick handler connected.
 */
#pragma once
#include <QTimer>

#include "framework/timer.h"

namespace vorl {

class QtTimerPlatform : public TimerPlatform {
 public:
  bool Arm(int intervalMs, std::function<void()> onTick) override;
  void Disarm() override;

 private:
  QTimer timer_;
  QMetaObject::Connection connection_;
};

}  // namespace vorl
