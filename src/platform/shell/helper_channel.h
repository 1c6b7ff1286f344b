#pragma once
// A helper program that outlives us, started on first need with a socket on
// its standard input: requests go in as lines, answers come back on it.
#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/shell/child_reaper.h"

namespace vorl {

class HelperChannel {
 public:
  // `command`: the helper and its arguments; empty, and it is never started.
  HelperChannel(ChildReaper& reaper, std::vector<std::string> command)
      : reaper_(reaper), command_(std::move(command)) {}
  ~HelperChannel();
  HelperChannel(const HelperChannel&) = delete;
  HelperChannel& operator=(const HelperChannel&) = delete;

  // Starts the helper unless it runs; false when it cannot run.
  bool Ensure();
  // One request line, never waiting for the helper to take it: false when
  // it takes no more now (busy, or stuck) and the line is passed over, or
  // has left, which ends the channel.
  bool Send(const std::string& line);
  // The answer lines that have come, without waiting; false once the helper has left.
  bool Receive(std::vector<std::string>& lines);
  bool Open() const { return socket_ >= 0; }
  // Readable when answers have come or the helper has left; -1 when closed.
  int Descriptor() const { return socket_; }
  pid_t Pid() const { return pid_; }

 private:
  void Close();
  // Sends what is left of a line the helper took part of; true when nothing is left.
  bool Flush();

  ChildReaper& reaper_;
  std::vector<std::string> command_;
  int socket_ = -1;
  pid_t pid_ = 0;
  bool failed_ = false;
  std::string partial_;  // an answer not ended yet
  std::string unsent_;   // the rest of a request the helper took part of
};

}  // namespace vorl
