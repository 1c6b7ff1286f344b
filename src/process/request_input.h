#pragma once
// A helper's standard input, where its requests come one line each, read
// as it becomes readable until it ends.
#include <string>
#include <vector>

namespace vorl {

// A helper's answer line, back on the socket its requests come on (on
// standard output where its input is no socket), never waiting.
void SendAnswer(const std::string& line);

class RequestInput {
 public:
  // True until the input has ended.
  bool Open() const { return open_; }
  // After poll told of input on descriptor 0: the whole lines that came.
  std::vector<std::string> Read();

 private:
  std::string pending_;
  bool open_ = true;
};

}  // namespace vorl
