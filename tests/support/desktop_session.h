#pragma once
// What the tests that run the real chooser on a desktop of their own share.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/process.h"
#include "support/temp_dir.h"

namespace vorl::test {

// The real chooser's environment: `display`, the profile at
// DIR/config/VORL.INI and nothing from the system's config dirs, the
// recorder's file at DIR/record.txt, and Qt's platform left to choose.
void UseForChooser(const TempDir& dir, const std::string& display);

// A private runtime directory at DIR/runtime, as a login has: the chooser
// keeps its claim on the display there.
void UseRuntimeDir(const TempDir& dir);

// The real chooser, started with `args` after its name (which it ignores),
// its standard error in `errors` when one is given.
pid_t StartChooser(const std::filesystem::path& errors = {}, const std::vector<std::string>& args = {});

// Logical button 1 of the X server's pointer map: 1 normal, 3 swapped.
int FirstPointerButton(const std::string& display);

// A dbus-daemon of the test's own at DIR/bus: the session bus of this
// process and of what it starts while it lives. Ended by its pid.
class PrivateSessionBus {
 public:
  explicit PrivateSessionBus(const TempDir& dir);
  ~PrivateSessionBus();
  PrivateSessionBus(const PrivateSessionBus&) = delete;
  PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;
  bool ok() const { return ok_; }
  // Gone at once, as when the bus crashes.
  void Kill();

 private:
  pid_t pid_ = -1;
  bool ok_ = false;
};

// A socket that takes connections and never says a word: a sick bus.
class SilentSocket {
 public:
  explicit SilentSocket(const std::string& path);
  ~SilentSocket();
  bool ok() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace vorl::test
