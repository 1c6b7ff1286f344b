#pragma once
// A timer platform whose ticks the test gives, and which can refuse to arm.
#include "framework/timer.h"

namespace vorl::test {

class ManualTimer : public TimerPlatform {
 public:
  bool refuse = false;
  bool armed = false;
  int arms = 0;      // how often the platform was asked
  int interval = 0;

  bool Arm(int intervalMs, std::function<void()> onTick) override {
    ++arms;
    interval = intervalMs;
    if (refuse) return false;
    armed = true;
    onTick_ = std::move(onTick);
    return true;
  }
  void Disarm() override { armed = false; }
  // One tick, as the platform would deliver it; none while disarmed.
  bool Fire() {
    if (!armed) return false;
    auto tick = onTick_;
    tick();
    return true;
  }

 private:
  std::function<void()> onTick_;
};

}  // namespace vorl::test
