#pragma once
#include <chrono>

#include "platform/mouse_buttons.h"

namespace vorl {

// X11: swaps logical buttons 1 and 3 in the server's pointer map, the other
// buttons left alone. GNOME on Wayland: its left-handed setting. Elsewhere
// nothing can be set.
class RealMouseButtons : public MouseButtons {
 public:
  void SwapMouseButton(bool swap) override;
};

// While a button is held the X server refuses a new map; it is asked again
// every `retry` until `limit` has passed. False when no map could be set.
bool SetX11ButtonsSwapped(bool swap, std::chrono::milliseconds retry = std::chrono::milliseconds(50),
                          std::chrono::milliseconds limit = std::chrono::milliseconds(2000));

}  // namespace vorl
