#pragma once
// How a start sequence waits: the time, a pause in which the window's events
// go on, and what is waited for in the session.
#include <chrono>

namespace vorl {

// What an entry can wait for before its program starts.
enum class Awaited { Tray, Network, Window };

// Where a condition's coming cannot be told, it is looked at again this often.
inline constexpr std::chrono::milliseconds kLookAgain{100};

class Waits {
 public:
  using Clock = std::chrono::steady_clock;
  virtual ~Waits() = default;
  virtual Clock::time_point Now() = 0;
  // Returns after `span`; events are handled meanwhile, boxes can be shown.
  virtual void Pause(std::chrono::milliseconds span) = 0;
  // Returns by `span`, and as soon as `what` may have come about where that
  // is told; elsewhere after kLookAgain. Events go on as in Pause.
  virtual void PauseForNews(Awaited what, std::chrono::milliseconds span) {
    (void)what;
    Pause(span < kLookAgain ? span : kLookAgain);
  }
  // Before the first pause of a run: the choice is made, the chooser goes.
  virtual void HideChooser() = 0;
  // A system tray or a StatusNotifier host is there.
  virtual bool TrayPresent() = 0;
  // The network is up: connected-global, or a default route.
  virtual bool NetworkUp() = 0;

  // Where nothing is ever waited for: every condition holds, and a pause
  // passes at once on a clock of its own.
  static Waits& None();
};

class NoWaits : public Waits {
 public:
  Clock::time_point Now() override { return now_; }
  void Pause(std::chrono::milliseconds span) override { now_ += span; }
  void HideChooser() override {}
  bool TrayPresent() override { return true; }
  bool NetworkUp() override { return true; }

 private:
  Clock::time_point now_{};
};

inline Waits& Waits::None() {
  static NoWaits none;
  return none;
}

}  // namespace vorl
