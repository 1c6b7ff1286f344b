#pragma once
// A display that takes the connection and never answers (a hung server, a
// grab held for ever) must not hold the login: until the display is known to
// answer, a thread of its own waits, and at the limit ends the program with
// one line naming the display. Nothing is started before then, so nothing is
// left half done.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "platform_api/env_lookup.h"

namespace vorl {

// How long a display may take to answer at start: a server under a login's
// load answers in well under a second.
constexpr std::chrono::milliseconds kDisplayAnswerLimit{6000};

// "the display :0", "the Wayland display wayland-0": what the environment
// names as this process's display; empty when none.
std::string DisplayNamed(const EnvLookup& env);

class DisplayDeadline {
 public:
  // The line says "`program`: the display :0 did not answer within 6 s;
  // `outcome`", and the program ends with `status`. Where no thread can be
  // had there is no deadline.
  DisplayDeadline(const EnvLookup& env, const std::string& program, const std::string& outcome, int status,
                  std::chrono::milliseconds limit = kDisplayAnswerLimit);
  ~DisplayDeadline();
  DisplayDeadline(const DisplayDeadline&) = delete;
  DisplayDeadline& operator=(const DisplayDeadline&) = delete;

  // The display has answered what was asked of it: the wait ends.
  void Answered();
  // Asks the X display one question and returns once it is answered (or the
  // connection has failed), then Answered().
  void AskX(const char* display);

 private:
  std::mutex mutex_;
  std::condition_variable told_;
  bool answered_ = false;
  std::thread waiting_;
};

}  // namespace vorl
