// A wait told of every way its condition can come sleeps until it is told
// or its time is up; one told of only some of them looks again meanwhile.
// No Qt application here: the waits of a start without a window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "app/qt_waits.h"

namespace vorl {
namespace {

using namespace std::chrono_literals;

struct Pipe {
  int ends[2] = {-1, -1};
  Pipe() { EXPECT_EQ(pipe(ends), 0); }
  ~Pipe() {
    close(ends[0]);
    close(ends[1]);
  }
};

std::chrono::milliseconds PauseTaken(QtWaits& waits, std::chrono::milliseconds span) {
  const auto begun = std::chrono::steady_clock::now();
  waits.PauseForNews(Awaited::Window, span);
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begun);
}

TEST(ToldWaits, AWaitToldOfEverythingSleepsItsWholeSpanWhenNothingTells) {
  Pipe news;
  QtWaits waits(StartLog::None(), [&] { return WaitNews{{news.ends[0]}, true}; });
  EXPECT_GE(PauseTaken(waits, 1500ms), 1500ms);
}

TEST(ToldWaits, NewsEndsAToldWaitAtOnce) {
  Pipe news;
  QtWaits waits(StartLog::None(), [&] { return WaitNews{{news.ends[0]}, true}; });
  std::thread teller([&] {
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(write(news.ends[1], "x", 1), 1);
  });
  EXPECT_LT(PauseTaken(waits, 20s), 10s);
  teller.join();
}

TEST(ToldWaits, AWaitToldOfOnlySomeWaysLooksAgainSoon) {
  Pipe news;
  QtWaits waits(StartLog::None(), [&] { return WaitNews{{news.ends[0]}, false}; });
  EXPECT_LT(PauseTaken(waits, 20s), 10s);
}

}  // namespace
}  // namespace vorl
