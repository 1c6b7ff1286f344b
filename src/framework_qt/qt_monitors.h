#pragma once
// The monitors of the display Qt is connected to.
#include "platform_api/monitors.h"

namespace vorl {

class QtMonitors : public Monitors {
 public:
  // Asks the X server on Qt's own connection; a Wayland display cannot tell.
  bool PrimaryMarked() override;
};

}  // namespace vorl
