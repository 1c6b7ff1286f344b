#pragma once
// The countdown behind the window: the remaining seconds, pausing and
// continuing, suspension while minimised, and the start sequence at zero.
#include <functional>

#include "countdown/countdown_view.h"
#include "framework/timer.h"
#include "launcher/launcher.h"
#include "profile/program_state.h"

namespace vorl {

class TCountdown {
 public:
  TCountdown(ProgramState& state, TTimer& timer, CountdownView& view, Launcher& launcher,
             std::function<void()> terminate)
      : state_(state), timer_(timer), view_(view), launcher_(launcher),
        terminate_(std::move(terminate)) {}

  void Start(std::uint16_t seconds);
  // A count started at 0 expires as soon as the window is shown.
  void WindowShown();
  void Tick();
  void Pause();
  void Continue();
  void AppMinimize();
  void AppRestore();
  void Stop();

  // True the first time only: the run's one start sequence may begin. From
  // then on no tick, continue or restore arms the timer again.
  bool BeginStartSequence();
  bool StartSequenceBegun() const { return startBegun_; }

 private:
  void CountdownExpired();

  ProgramState& state_;
  TTimer& timer_;
  CountdownView& view_;
  Launcher& launcher_;
  std::function<void()> terminate_;
  bool startBegun_ = false;
  bool zeroStarted_ = false;
};

}  // namespace vorl
