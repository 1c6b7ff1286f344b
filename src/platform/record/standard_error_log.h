#pragma once
// The start record as the chooser keeps it: each line on standard error.
// Writing never holds a start up: a line that cannot go at once (a pipe
// nobody reads) is dropped, and the next line that goes says how many were.
#include <cstddef>

#include "platform_api/start_log.h"

namespace vorl {

class StandardErrorLog : public StartLog {
 public:
  explicit StandardErrorLog(int fd = 2) : fd_(fd) {}
  void Note(const std::string& event) override;
  std::size_t Dropped() const { return dropped_; }

 private:
  bool WriteNow(const std::string& line);
  // The rest of a line a socket took part of: it goes before any other.
  bool Flush();
  int fd_;
  std::size_t dropped_ = 0;
  std::string unsent_;
};

// Descriptors 0, 1 and 2 that are closed are opened on /dev/null, so that
// no file opened later takes their place (and gets the record).
void OpenClosedStandardStreams();

}  // namespace vorl
