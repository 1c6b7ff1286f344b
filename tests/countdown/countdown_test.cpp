/*
 * Checks the countdown by itself: ticks, pause, minimise and restore, and what happens when it
 * reaches zero or the timer is refused. Ticks come from h.timer.Fire(), so no test waits for real
 * seconds. Two views of the timer matter: Timer1.Enabled() is the form's flag and h.timer.armed
 * tells whether ticks can come, and they part when arming is refused. h.timer.arms counts
 * attempts, refused ones included, which shows whether a step asked for the timer again.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>

#include "support/chooser_harness.h"

namespace vorl {
namespace {

using test::CallLog;
using test::ChooserHarness;

// Events: t tick, p Pause, c Continue, m minimise, r restore.
void Play(ChooserHarness& h, const std::string& events) {
  for (char e : events) {
    switch (e) {
      case 't': h.timer.Fire(); break;
      // click() would work on a hidden button too, so visibility is checked first, as a user can
      // press just the one shown. void() gives both branches of the conditional the same type.
      case 'p': h.form->PauseBtn->isVisible() ? h.form->PauseBtn->click() : void(); break;
      case 'c': h.form->ContinueBtn->isVisible() ? h.form->ContinueBtn->click() : void(); break;
      case 'm': h.form->setWindowState(Qt::WindowMinimized); break;
      case 'r': h.form->setWindowState(Qt::WindowNoState); break;
    }
  }
}

// What to play, and then what must hold: the count as stored and as shown, its colour, the visible
// button, and whether the timer runs.
struct CountdownCase {
  const char* name;
  int countdown;
  const char* events;
  int remaining;
  bool red;
  const char* button;
  bool running;
};
void PrintTo(const CountdownCase& c, std::ostream* os) { *os << c.name; }

class CountdownStates : public testing::TestWithParam<CountdownCase> {};

TEST_P(CountdownStates, AfterEvents) {
  const auto& c = GetParam();
  ChooserHarness h("[Options]\nCountdown=" + std::to_string(c.countdown) + "\n");
  h.CreateAndShow();
  Play(h, c.events);
  EXPECT_EQ(h.state.Remaining, c.remaining);
  EXPECT_EQ(h.Count(), std::to_string(c.remaining));
  EXPECT_EQ(h.CountIsRed(), c.red);
  EXPECT_EQ(h.VisibleButton(), c.button);
  EXPECT_EQ(h.form->Timer1.Enabled(), c.running);
  EXPECT_EQ(h.timer.armed, c.running);
  EXPECT_TRUE(h.log.empty());
}

// After "pmr" the restore has started the timer though Continue is still shown, so "pmrt" gives 9.
// In "pmrpmrt" the second p finds Pause hidden and does nothing; m stops the timer, r starts it
// and t gives 9 again.
INSTANTIATE_TEST_SUITE_P(Cases, CountdownStates, testing::Values(
    CountdownCase{"Start", 10, "", 10, false, "pause", true},
    CountdownCase{"OneTickASecond", 10, "ttt", 7, false, "pause", true},
    CountdownCase{"RedFromThree", 10, "ttttttt", 3, true, "pause", true},
    CountdownCase{"ThreeBlackUntilTheFirstTick", 3, "", 3, false, "pause", true},
    CountdownCase{"ThreeRedAfterIt", 3, "t", 2, true, "pause", true},
    CountdownCase{"PauseStopsTicks", 10, "ttpttt", 8, false, "continue", false},
    CountdownCase{"ContinueResumes", 10, "ttpct", 7, false, "pause", true},
    CountdownCase{"ContinueWhileRunningDoesNothing", 10, "c", 10, false, "pause", true},
    CountdownCase{"MinimiseSuspends", 10, "tmtt", 9, false, "pause", false},
    CountdownCase{"RestoreResumes", 10, "tmrt", 8, false, "pause", true},
    CountdownCase{"MinimiseWhilePaused", 10, "pmt", 10, false, "continue", false},
    CountdownCase{"RunningWithContinueShown", 10, "pmrt", 9, false, "continue", true},
    CountdownCase{"ContinueThenDoesNothing", 10, "pmrct", 9, false, "continue", true},
    CountdownCase{"CannotBePausedAnyMore", 10, "pmrpmrt", 9, false, "continue", true},
    CountdownCase{"LargestCount", 65535, "t", 65534, false, "pause", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Countdown, RestoreWhileCountingDoesNotShiftTheNextTick) {
  ChooserHarness h("[Options]\nCountdown=5\n");
  h.CreateAndShow();
  int arms = h.timer.arms;
  h.application.OnRestore();
  // Arming a running timer would begin a fresh 1000 ms and delay the next tick, so a restore while
  // counting must not ask for it.
  EXPECT_EQ(h.timer.arms, arms);
  EXPECT_EQ(h.timer.interval, 1000);
}

TEST(Countdown, ExpiryStartsProgramsThenMouseThenCommonThenEnds) {
  ChooserHarness h("[Options]\nCountdown=2\nDefault=Office\nCommon=Tools\n"
                   "[Configurations]\na=Office\nb=Tools\n"
                   "[Office]\nSwapMouse=1\ne=Ed,\"ed\"\n[Tools]\nt=T,\"tool\"\n");
  h.CreateAndShow();
  h.timer.Fire();
  EXPECT_TRUE(h.log.empty());
  EXPECT_FALSE(h.application.TerminateRequested());
  h.timer.Fire();
  EXPECT_EQ(h.log, (CallLog{"open ed", "mouse swapped", "open tool"}));
  EXPECT_EQ(h.Count(), "0");
  EXPECT_TRUE(h.CountIsRed());
  EXPECT_FALSE(h.timer.armed);
  EXPECT_TRUE(h.application.TerminateRequested());
  // Running Common makes it the selected configuration, so Selected no longer names the one the
  // user had.
  EXPECT_EQ(h.state.Selected, "Tools");
}

TEST(Countdown, ZeroExpiresOnceTheWindowIsShownWithoutATick) {
  ChooserHarness h("[Options]\nCountdown=0\nDefault=A\n[Configurations]\n1=A\n[A]\nx=X,\"a\"\n");
  h.CreateAndShow();
  EXPECT_EQ(h.Count(), "0");
  EXPECT_TRUE(h.log.empty());  // not while the window is being shown
  // The expiry is queued while the window is being shown and runs when posted events are
  // delivered, which this call does in place of the event loop.
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(h.log, (CallLog{"open a", "mouse normal"}));
  EXPECT_TRUE(h.application.TerminateRequested());
  EXPECT_FALSE(h.timer.armed);
  h.timer.Fire();  // a tick already due starts nothing more
  EXPECT_EQ(h.log.size(), 2u);
}

TEST(Countdown, ZeroThatCannotCountStartsNothingWhenShown) {
  ChooserHarness h("[Options]\nCountdown=0\nDefault=A\n[A]\nx=X,\"a\"\n");
  h.timer.refuse = true;
  h.CreateAndShow();
  // Delivers whatever was queued, to show that a refused timer leaves no expiry waiting even
  // though the count is zero.
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(h.log, (CallLog{"error Vorl Boot: Not enough timers available."}));
  EXPECT_FALSE(h.application.TerminateRequested());
}

TEST(Countdown, TimerThatCannotBeArmedIsAskedAgainAfterPauseAndContinue) {
  ChooserHarness h("[Options]\nCountdown=7\n[Configurations]\n1=A\n");
  h.timer.refuse = true;
  h.CreateAndShow();
  EXPECT_EQ(h.log, (CallLog{"error Vorl Boot: Not enough timers available."}));
  EXPECT_EQ(h.Count(), "7");
  EXPECT_TRUE(h.Rows().empty());
  EXPECT_EQ(h.state.Selected, "");
  EXPECT_FALSE(h.application.OnMinimize);
  // The flag reads running though no tick comes; pause then continue asks again.
  EXPECT_TRUE(h.form->Timer1.Enabled());
  h.timer.refuse = false;
  h.form->PauseBtn->click();
  // The refused attempt is the one counted; pausing does not ask for the timer.
  EXPECT_EQ(h.timer.arms, 1);
  h.form->ContinueBtn->click();
  EXPECT_EQ(h.timer.arms, 2);
  EXPECT_TRUE(h.timer.armed);
}

TEST(Countdown, FailedContinueLeavesContinueShown) {
  ChooserHarness h("[Options]\nCountdown=7\n");
  h.CreateAndShow();
  h.form->PauseBtn->click();
  h.timer.refuse = true;
  h.form->ContinueBtn->click();
  EXPECT_EQ(h.log, (CallLog{"error Vorl Boot: Not enough timers available."}));
  EXPECT_EQ(h.VisibleButton(), "continue");
  // The refused attempt left the flag reading enabled, so a further click finds nothing to do:
  // arms stays at 2, one from the start and one from the failed Continue.
  h.form->ContinueBtn->click();  // reads running: nothing
  EXPECT_EQ(h.timer.arms, 2);
}

TEST(Countdown, FailureDuringExpiryLeavesTheWindowOpenAtZero) {
  ChooserHarness h("[Options]\nCountdown=1\nDefault=A\nCommon=C\n[A]\nx=X,\"a\"\ny=Y,\"b\"\n[C]\nc=C,\"c\"\n");
  // Thrown after "open a" is logged, so the second program, the mouse setting and Common are all
  // skipped and the window stays at zero with its timer stopped.
  h.shell.onCall = [] { throw std::bad_alloc(); };
  h.CreateAndShow();
  h.timer.Fire();
  EXPECT_EQ(h.log, (CallLog{"open a", "error Vorl Boot: Out of memory."}));
  EXPECT_FALSE(h.application.TerminateRequested());
  EXPECT_EQ(h.Count(), "0");
  EXPECT_FALSE(h.timer.armed);
}

}  // namespace
}  // namespace vorl
