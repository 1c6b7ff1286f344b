#pragma once
// The class library's timer: an Enabled flag, a fixed interval, one tick handler.
#include <functional>

namespace vorl {

// The platform's side of one timer.
class TimerPlatform {
 public:
  virtual ~TimerPlatform() = default;
  // Arms a repeating timer that calls `onTick`; false when none can be had.
  virtual bool Arm(int intervalMs, std::function<void()> onTick) = 0;
  virtual void Disarm() = 0;
};

class TTimer {
 public:
  static constexpr int kDefaultInterval = 1000;

  TTimer(TimerPlatform& platform, std::function<void()> onTimer)
      : platform_(platform), onTimer_(std::move(onTimer)) {}
  ~TTimer() { if (enabled_) platform_.Disarm(); }

  bool Enabled() const { return enabled_; }
  // Setting the value it has changes nothing; false to true arms anew. The
  // flag is set before the platform is asked, so after a failure to arm it
  // reads true although no tick will come.
  void SetEnabled(bool enabled);

 private:
  TimerPlatform& platform_;
  std::function<void()> onTimer_;
  bool enabled_ = false;
};

}  // namespace vorl
