/*
 * Passes each change of the enabled flag on to the platform as one arm or disarm call.
 */
#include "framework/timer.h"

#include "framework/library_failure.h"

namespace vorl {

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (!enabled) {
    platform_.Disarm();
    return;
  }
  if (!platform_.Arm(kDefaultInterval, onTimer_)) throw LibraryFailure(kNotEnoughTimers);
}

}  // namespace vorl
