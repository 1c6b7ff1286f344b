#pragma once
// An Xvfb server of the test's own on a free display, for as long as it lives.
#include <sys/types.h>

#include <string>

namespace vorl::test {

class Xvfb {
 public:
  explicit Xvfb(const std::string& screen = "1024x768x24");
  ~Xvfb();
  Xvfb(const Xvfb&) = delete;
  Xvfb& operator=(const Xvfb&) = delete;

  bool ok() const { return !display_.empty(); }
  const std::string& display() const { return display_; }  // ":N"
  // Ends the server at once, as a crash would.
  void Kill();
  // This process's display from now on, an X11 session's with nothing of a
  // launcher's: DISPLAY set, XDG_SESSION_TYPE and DESKTOP_STARTUP_ID unset.
  void UseAsThePlainSession() const;

 private:
  pid_t pid_ = -1;
  std::string display_;
};

}  // namespace vorl::test
