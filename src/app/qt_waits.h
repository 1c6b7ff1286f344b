#pragma once
// A start sequence's waits in the running chooser: Qt's events go on during
// a pause, and the tray and the network are asked of the session. Each wait
// is told by what it waits for and wakes when that may have come.
#include <functional>

#include "platform/awaited/network_probe.h"
#include "platform/awaited/tray_probe.h"
#include "platform_api/wait_news.h"
#include "platform_api/waits.h"

namespace vorl {

class QtWaits : public Waits {
 public:
  // `windowNews`: what tells that the window waited for may have shown.
  explicit QtWaits(StartLog& record = StartLog::None(), std::function<WaitNews()> windowNews = {})
      : network_(record), windowNews_(std::move(windowNews)) {}
  Clock::time_point Now() override { return Clock::now(); }
  // With no Qt application yet (a start without a window), a plain wait.
  void Pause(std::chrono::milliseconds span) override;
  void PauseForNews(Awaited what, std::chrono::milliseconds span) override;
  void HideChooser() override;
  bool TrayPresent() override { return tray_.Present(); }
  bool NetworkUp() override { return network_.Up(); }

 private:
  // Returns by `span`, or once one of `descriptors` is readable.
  void PauseUntilReadable(const std::vector<int>& descriptors, std::chrono::milliseconds span);

  TrayProbe tray_;
  NetworkProbe network_;
  std::function<WaitNews()> windowNews_;
};

}  // namespace vorl
