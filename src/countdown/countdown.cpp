#include "countdown/countdown.h"

#include <string>

namespace vorl {

void TCountdown::Start(std::uint16_t seconds) {
  state_.Remaining = seconds;
  view_.ShowCount(std::to_string(state_.Remaining));
  timer_.SetEnabled(true);
  // Only once the timer is armed: a count that stands still never expires.
  zeroStarted_ = seconds == 0;
}

void TCountdown::WindowShown() {
  if (!zeroStarted_ || !timer_.Enabled() || state_.Remaining != 0) return;
  zeroStarted_ = false;
  timer_.SetEnabled(false);
  view_.ShowCountRed();
  CountdownExpired();
}

void TCountdown::Tick() {
  timer_.SetEnabled(false);
  if (startBegun_) return;
  // A count of 0 that was held (paused, minimised) expires at the next tick
  // instead of wrapping to 65535.
  if (state_.Remaining != 0) {
    --state_.Remaining;
    view_.ShowCount(std::to_string(state_.Remaining));
  }
  if (state_.Remaining <= 3) view_.ShowCountRed();
  if (state_.Remaining != 0) {
    timer_.SetEnabled(true);
    return;
  }
  CountdownExpired();
}

void TCountdown::CountdownExpired() {
  if (!BeginStartSequence()) return;
  view_.ShowCount("0");
  launcher_.StartAsTheCountEnds();
  terminate_();
}

void TCountdown::Pause() {
  if (!timer_.Enabled()) return;
  timer_.SetEnabled(false);
  view_.SetPauseVisible(false);
  view_.SetContinueVisible(true);
}

void TCountdown::Continue() {
  if (timer_.Enabled() || startBegun_) return;
  timer_.SetEnabled(true);
  view_.SetPauseVisible(true);
  view_.SetContinueVisible(false);
}

void TCountdown::AppMinimize() { timer_.SetEnabled(false); }

void TCountdown::AppRestore() {
  // A restore while a launch box is open must not count down to a second start.
  if (!startBegun_) timer_.SetEnabled(true);
}

void TCountdown::Stop() { timer_.SetEnabled(false); }

bool TCountdown::BeginStartSequence() {
  if (startBegun_) return false;
  startBegun_ = true;
  return true;
}

}  // namespace vorl
