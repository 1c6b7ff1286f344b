#pragma once
// One chooser per user and display: a second one started while the first
// runs (two autostart entries, a double login) would start everything
// twice. The claim is a lock on a file in the user's runtime directory, so
// the kernel lets go of it however its holder ends, a crash included.
#include <string>

#include "platform_api/env_lookup.h"

namespace vorl {

// The display this process's windows go to: DISPLAY without its screen
// number, else WAYLAND_DISPLAY; empty when neither is set.
std::string ClaimedDisplay(const EnvLookup& env);

class DisplayClaim {
 public:
  // NotPossible: no display, or no private directory to hold the lock in;
  // the chooser then runs as it would without the claim.
  enum class Outcome { Ours, HeldByAnother, NotPossible };

  explicit DisplayClaim(const EnvLookup& env);
  ~DisplayClaim();
  DisplayClaim(const DisplayClaim&) = delete;
  DisplayClaim& operator=(const DisplayClaim&) = delete;

  Outcome outcome() const { return outcome_; }

 private:
  int fd_ = -1;
  Outcome outcome_ = Outcome::NotPossible;
};

}  // namespace vorl
