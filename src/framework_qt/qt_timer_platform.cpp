#include "framework_qt/qt_timer_platform.h"

namespace vorl {

bool QtTimerPlatform::Arm(int intervalMs, std::function<void()> onTick) {
  QObject::disconnect(connection_);
  connection_ = QObject::connect(&timer_, &QTimer::timeout, std::move(onTick));
  // A coarse timer may fire up to 5% early; a tick must never come before its second is up.
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.start(intervalMs);
  return timer_.isActive();
}

void QtTimerPlatform::Disarm() {
  timer_.stop();
  QObject::disconnect(connection_);
}

}  // namespace vorl
