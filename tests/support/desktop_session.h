#pragma once
// What the tests that run the real chooser on a desktop of their own share.
#include <sys/types.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace vorl::test {

// The real chooser's environment: `display`, the profile at
// DIR/config/VORL.INI and nothing from the system's config dirs, the
// recorder's file at DIR/record.txt, and Qt's platform left to choose.
void UseForChooser(const TempDir& dir, const std::string& display);

// Starts a program (a path, or a name looked up on PATH) without waiting for it.
pid_t StartProgram(const std::vector<std::string>& args);

// Runs a desktop tool (xdotool, wmctrl, ...) to its end: its exit status.
int RunTool(const std::vector<std::string>& args);

// Logical button 1 of the X server's pointer map: 1 normal, 3 swapped.
int FirstPointerButton(const std::string& display);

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
