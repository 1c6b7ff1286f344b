#include "platform/awaited/session_waits.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>

namespace vorl {

void SessionWaits::PauseForNews(Awaited what, std::chrono::milliseconds span) {
  WaitNews news;
  switch (what) {
    case Awaited::Tray: news = tray_.News(); break;
    case Awaited::Network: news = network_.News(); break;
    case Awaited::Window: news = windowNews_ ? windowNews_() : WaitNews{}; break;
  }
  // A wait told of every way its condition can come looks again only when
  // told: each probe empties its news before it asks, so news that comes
  // with an answer at most wakes it once more.
  const auto end = Clock::now() + span;
  PauseUntilReadable(news.descriptors, news.complete ? span : std::min(span, kLookAgain));
  if (news.calm.count() <= 0) return;
  // A change comes as a few signals: that many looks come at once, and
  // after them one a `calm` however fast the news comes.
  const auto due = std::min(end, recentLooks_[oldestLook_] + news.calm * static_cast<int>(recentLooks_.size()));
  if (const auto now = Clock::now(); now < due) {
    PauseUntilReadable({}, std::chrono::ceil<std::chrono::milliseconds>(due - now));
  }
  recentLooks_[oldestLook_] = Clock::now();
  oldestLook_ = (oldestLook_ + 1) % recentLooks_.size();
}

void SessionWaits::PauseUntilReadable(const std::vector<int>& descriptors, std::chrono::milliseconds span) {
  std::vector<pollfd> watched;
  for (int d : descriptors) watched.push_back({d, POLLIN, 0});
  const auto end = Clock::now() + span;
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
    if (left.count() <= 0) return;
    const int ready = poll(watched.data(), watched.size(), static_cast<int>(left.count()));
    if (ready != 0 && !(ready < 0 && errno == EINTR)) return;
  }
}

}  // namespace vorl
