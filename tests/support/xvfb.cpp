/*
 * Runs an Xvfb server for as long as the object lives. The server picks a free display and writes
 * its number to a pipe, and the constructor reads that up to the newline; `display_` stays empty
 * if none comes.
 */
#include "support/xvfb.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace vorl::test {

Xvfb::Xvfb(const std::string& screen) {
  int fds[2];
  if (pipe(fds) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    close(fds[0]);
    std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
           "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
    _exit(127);
  }
  // With this end closed, a server that dies early ends the read at once.
  close(fds[1]);
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  char c;
  while (poll(&p, 1, 15000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (!number.empty()) display_ = ":" + number;
}

Xvfb::~Xvfb() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
}

void Xvfb::Kill() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    // Keeps the destructor from signalling a reaped pid, which may by then belong to another
    // process.
    pid_ = -1;
  }
}

void Xvfb::UseAsThePlainSession() const {
  setenv("DISPLAY", display_.c_str(), 1);
  unsetenv("XDG_SESSION_TYPE");
  unsetenv("DESKTOP_STARTUP_ID");
}

}  // namespace vorl::test
