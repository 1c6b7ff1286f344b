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
namespace {

// However well a wait is told, it looks once a second as well: news read
// together with an answer to a question could be older than the answer.
constexpr std::chrono::milliseconds kToldLookAgain{1000};

}  // namespace

void QtWaits::Pause(std::chrono::milliseconds span) { PauseUntilReadable({}, span); }

void QtWaits::PauseForNews(Awaited what, std::chrono::milliseconds span) {
  WaitNews news;
  switch (what) {
    case Awaited::Tray: news = tray_.News(); break;
    case Awaited::Network: news = network_.News(); break;
    case Awaited::Window: news = windowNews_ ? windowNews_() : WaitNews{}; break;
  }
  PauseUntilReadable(news.descriptors, std::min(span, news.complete ? kToldLookAgain : kLookAgain));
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
