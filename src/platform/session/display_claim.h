#pragma once
// One chooser per user and display: a second one started while the first
// runs (two autostart entries, a double login) would start everything
// twice. On an X display the claim is a selection owned on the display
// itself, as window managers own WM_Sn, whatever DISPLAY's spelling; with
// only a Wayland display it is an abstract socket named for the user and
// the display. Either is let go of however its holder ends, a crash
// included, and neither depends on a folder that others may fill first.
#include <functional>
#include <memory>
#include <string>

#include "platform_api/env_lookup.h"

namespace vorl {

class XConnection;

// The display this process's windows go to, one name however DISPLAY is
// spelt (":0", ":0.0", "unix:0", "unix/:0", ":00" are one): "x11-:0", else
// "wayland-" and the compositor's socket; empty when neither is set.
std::string ClaimedDisplay(const EnvLookup& env);

class DisplayClaim {
 public:
  // NotPossible: no display, or the claim could not be made (`why` says
  // so); the chooser then runs as it would without the claim.
  enum class Outcome { Ours, HeldByAnother, NotPossible };

  // `environmentRead` is called once, as soon as the claim reads the
  // environment no more.
  explicit DisplayClaim(const EnvLookup& env, const std::function<void()>& environmentRead = {});
  ~DisplayClaim();
  DisplayClaim(const DisplayClaim&) = delete;
  DisplayClaim& operator=(const DisplayClaim&) = delete;

  Outcome outcome() const { return outcome_; }
  const std::string& why() const { return why_; }

 private:
  bool ClaimX();
  void ClaimSocket(const std::string& display);

  std::unique_ptr<XConnection> x_;
  int socket_ = -1;
  Outcome outcome_ = Outcome::NotPossible;
  std::string why_;
};

}  // namespace vorl
