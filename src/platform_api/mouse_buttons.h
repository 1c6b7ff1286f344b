#pragma once

namespace vorl {

// The system-wide assignment of the left and right mouse buttons.
class MouseButtons {
 public:
  virtual ~MouseButtons() = default;
  // true gives the two buttons each other's meaning; false restores them.
  virtual void SwapMouseButton(bool swap) = 0;
};

}  // namespace vorl
