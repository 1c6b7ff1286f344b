#include "app/qt_waits.h"

#include <poll.h>

#include <QApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace vorl {

void QtWaits::Pause(std::chrono::milliseconds span) { PauseUntilReadable({}, span); }

void QtWaits::PauseForNews(Awaited what, std::chrono::milliseconds span) {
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

void QtWaits::PauseUntilReadable(const std::vector<int>& descriptors, std::chrono::milliseconds span) {
  if (!QCoreApplication::instance()) {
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
  QEventLoop loop;
  QTimer::singleShot(span, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  std::vector<std::unique_ptr<QSocketNotifier>> notifiers;
  for (int d : descriptors) {
    notifiers.push_back(std::make_unique<QSocketNotifier>(d, QSocketNotifier::Read));
    QObject::connect(notifiers.back().get(), &QSocketNotifier::activated, &loop, &QEventLoop::quit);
  }
  loop.exec();
}

void QtWaits::HideChooser() {
  if (!QCoreApplication::instance()) return;
  // A box closed while the chooser is hidden must not end the run.
  QApplication::setQuitOnLastWindowClosed(false);
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) window->hide();
  }
}

}  // namespace vorl
