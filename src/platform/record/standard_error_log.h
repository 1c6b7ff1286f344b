#pragma once
// The start record as the chooser keeps it: each line on standard error.
// Writing never holds a start up: a line that cannot go at once (a pipe
// nobody reads) is dropped, and the next line that goes says how many were;
// at the end the count goes too, the reader given a bounded time to take it.
#include <chrono>
#include <cstddef>

#include "platform_api/start_log.h"

namespace vorl {

// How long the record's end waits for a slow reader to make room.
inline constexpr std::chrono::milliseconds kRecordEndWait{2000};

class StandardErrorLog : public StartLog {
 public:
  explicit StandardErrorLog(int fd = 2) : fd_(fd) {}
  ~StandardErrorLog() override { End(kRecordEndWait); }
  StandardErrorLog(const StandardErrorLog&) = delete;
  StandardErrorLog& operator=(const StandardErrorLog&) = delete;
  using StartLog::Note;
  void Note(const std::string& event) override;
  std::size_t Dropped() const { return dropped_; }
  // What is still owed, the rest of a line and how many were dropped, goes
  // as soon as the reader makes room, waited for at most `bound`; a reader
  // that left is not waited for.
  void End(std::chrono::milliseconds bound);

 private:
  bool WriteNow(const std::string& line);
  // The line owed for those dropped, written now if it can be.
  bool TellDropped();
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
