#include "platform/record/standard_error_log.h"

#include <unistd.h>

namespace vorl {

void StandardErrorLog::Note(const std::string& event) {
  // One write, so that lines of programs sharing the file never interleave.
  std::string line = "vorlboot: " + event + "\n";
  for (std::size_t done = 0; done < line.size();) {
    ssize_t n = write(STDERR_FILENO, line.data() + done, line.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace vorl
