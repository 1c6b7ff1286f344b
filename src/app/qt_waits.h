#pragma once
// A start sequence's waits in the running chooser: Qt's events go on during
// a pause, and the tray and the network are asked of the session.
#include "platform/awaited/network_probe.h"
#include "platform/awaited/tray_probe.h"
#include "platform_api/waits.h"

namespace vorl {

class QtWaits : public Waits {
 public:
  explicit QtWaits(StartLog& record = StartLog::None()) : network_(record) {}
  Clock::time_point Now() override { return Clock::now(); }
  void Pause(std::chrono::milliseconds span) override;
  void HideChooser() override;
  bool TrayPresent() override { return tray_.Present(); }
  bool NetworkUp() override { return network_.Up(); }

 private:
  TrayProbe tray_;
  NetworkProbe network_;
};

}  // namespace vorl
