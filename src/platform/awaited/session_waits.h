#pragma once
// A start sequence's waits where no window runs: a pause is a poll on what
// tells, and the tray and the network are asked of the session. Each wait is
// told by what it waits for and wakes when that may have come.
#include <array>
#include <functional>
#include <vector>

#include "platform/awaited/network_probe.h"
#include "platform/awaited/tray_probe.h"
#include "platform_api/wait_news.h"
#include "platform_api/waits.h"

namespace vorl {

class SessionWaits : public Waits {
 public:
  // `windowNews`: what tells that the window waited for may have shown.
  explicit SessionWaits(StartLog& record = StartLog::None(), std::function<WaitNews()> windowNews = {})
      : network_(record), windowNews_(std::move(windowNews)) {}
  Clock::time_point Now() override { return Clock::now(); }
  void Pause(std::chrono::milliseconds span) override { PauseUntilReadable({}, span); }
  void PauseForNews(Awaited what, std::chrono::milliseconds span) override;
  // No window to hide.
  void HideChooser() override {}
  bool TrayPresent() override { return tray_.Present(); }
  bool NetworkUp() override { return network_.Up(); }

 protected:
  // Returns by `span`, or once one of `descriptors` is readable.
  virtual void PauseUntilReadable(const std::vector<int>& descriptors, std::chrono::milliseconds span);

 private:
  TrayProbe tray_;
  NetworkProbe network_;
  std::function<WaitNews()> windowNews_;
  // When the last looks that news may wake came, the oldest first.
  std::array<Clock::time_point, 3> recentLooks_{};
  std::size_t oldestLook_ = 0;
};

}  // namespace vorl
