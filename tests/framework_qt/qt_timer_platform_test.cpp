// The real timer on the event loop: a tick never comes before its interval
// is up, counted from the moment the timer was armed.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include "framework_qt/qt_timer_platform.h"

namespace vorl {
namespace {

TEST(QtTimer, NoTickComesEarly) {
  QtTimerPlatform timer;
  QEventLoop loop;
  QElapsedTimer clock;
  std::vector<qint64> gaps;
  auto arm = [&](auto& self) -> void {
    clock.start();
    ASSERT_TRUE(timer.Arm(200, [&] {
      timer.Disarm();
      gaps.push_back(clock.elapsed());
      if (gaps.size() == 10) return loop.quit();
      self(self);
    }));
  };
  arm(arm);
  loop.exec();
  for (qint64 gap : gaps) EXPECT_GE(gap, 200);
}

}  // namespace
}  // namespace vorl
