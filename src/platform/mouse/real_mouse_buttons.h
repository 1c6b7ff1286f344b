#pragma once
#include <chrono>
#include <string>

#include "platform/shell/child_reaper.h"
#include "platform/mouse/mouse_buttons.h"

namespace vorl {

// X11: swaps logical buttons 1 and 3 in the server's pointer map, the other
// buttons left alone. GNOME on Wayland: its left-handed setting. Elsewhere
// nothing can be set.
//
// While a button is held the X server refuses a new map. Then the map is
// handed to `finisher` (the vorlboot-buttons program), which goes on asking
// after the chooser has ended; without one, the chooser asks for up to 10 s.
class RealMouseButtons : public MouseButtons {
 public:
  explicit RealMouseButtons(std::string finisher = {}) : finisher_(std::move(finisher)) {}
  void SwapMouseButton(bool swap) override;

 private:
  std::string finisher_;
  ChildReaper reaper_;
};

// How long a held button may keep the map from being set.
inline constexpr std::chrono::milliseconds kHeldButtonLimit{10000};

enum class PointerMap { Set, Busy, Failed };

// Sets the map, asking again every `retry` while the server is busy until
// `limit` has passed: Busy when it still was then.
PointerMap SetX11ButtonsSwapped(bool swap, std::chrono::milliseconds retry = std::chrono::milliseconds(50),
                                std::chrono::milliseconds limit = kHeldButtonLimit);

}  // namespace vorl
