/*
 * Drives one QTimer through a single stored connection, replaced on each arm so that a tick runs
 * only the latest handler.
 */
#include "framework/qt_timer_platform.h"

namespace vorl {

bool QtTimerPlatform::Arm(int intervalMs, std::function<void()> onTick) {
  QObject::disconnect(connection_);
  connection_ = QObject::connect(&timer_, &QTimer::timeout, std::move(onTick));
  timer_.setTimerType(Qt::CoarseTimer);
  timer_.start(intervalMs);
  return timer_.isActive();
}

void QtTimerPlatform::Disarm() {
  timer_.stop();
  QObject::disconnect(connection_);
}

}  // namespace vorl
