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
  const auto began = Clock::now();
  PauseUntilReadable(news.descriptors, news.complete ? span : std::min(span, kLookAgain));
  const auto calmEnd = std::min(began + news.calm, began + span);
  if (const auto now = Clock::now(); now < calmEnd) {
    PauseUntilReadable({}, std::chrono::ceil<std::chrono::milliseconds>(calmEnd - now));
  }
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
