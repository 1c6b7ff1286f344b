#include "platform/session/display_deadline.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "xcb/x_connection.h"

namespace vorl {

std::string DisplayNamed(const EnvLookup& env) {
  const char* x = env("DISPLAY");
  if (x && *x) return std::string("the display ") + x;
  const char* wayland = env("WAYLAND_DISPLAY");
  if (wayland && *wayland) return std::string("the Wayland display ") + wayland;
  return "";
}

DisplayDeadline::DisplayDeadline(const EnvLookup& env, const std::string& program, const std::string& outcome,
                                 int status, std::chrono::milliseconds limit) {
  const std::string display = DisplayNamed(env);
  if (display.empty()) return;
  const std::string line = program + ": " + display + " did not answer within " +
                           std::to_string(limit.count() / 1000) + " s; " + outcome + "\n";
  try {
    waiting_ = std::thread([this, line, limit, status] {
      std::unique_lock<std::mutex> lock(mutex_);
      if (told_.wait_for(lock, limit, [this] { return answered_; })) return;
      (void)!write(STDERR_FILENO, line.data(), line.size());
      // The main thread is held in a call to the display: nothing can be
      // unwound, and nothing has been started that would be left behind.
      _exit(status);
    });
  } catch (const std::system_error&) {
  }
}

DisplayDeadline::~DisplayDeadline() {
  Answered();
  if (waiting_.joinable()) waiting_.join();
}

void DisplayDeadline::Answered() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    answered_ = true;
  }
  told_.notify_one();
}

void DisplayDeadline::AskX(const char* display) {
  XConnection x(display);
  if (x.ok()) std::free(xcb_get_input_focus_reply(x.get(), xcb_get_input_focus(x.get()), nullptr));
  Answered();
}

}  // namespace vorl
