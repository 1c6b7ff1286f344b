#pragma once
// Wayland compositors of the test's own, headless, each in a private runtime
// directory: GNOME's mutter with its Xwayland, and Weston without one.
#include <sys/types.h>

#include <string>

#include "support/temp_dir.h"

namespace vorl::test {

class Compositor {
 public:
  enum class Kind { MutterWithXwayland, Weston };
  explicit Compositor(Kind kind);  // waits until it takes clients
  ~Compositor();
  Compositor(const Compositor&) = delete;
  Compositor& operator=(const Compositor&) = delete;

  bool ok() const { return ok_; }
  std::string runtimeDir() const { return dir_.path().string(); }
  const std::string& waylandDisplay() const { return socket_; }
  // Xwayland's display and its authority file; empty for Weston.
  const std::string& xDisplay() const { return xDisplay_; }
  const std::string& xAuthority() const { return xAuthority_; }

 private:
  TempDir dir_;
  std::string socket_ = "vorl-wayland";
  std::string xDisplay_, xAuthority_;
  pid_t started_ = -1;   // what we started: dbus-run-session or weston
  pid_t mutter_ = -1;    // mutter outlives dbus-run-session: ended by its own pid
  bool ok_ = false;
};

}  // namespace vorl::test
