#pragma once
// A process's file in /proc, read as far as it can be: a process that ends
// meanwhile fails the read (ESRCH), which a stream buffer would throw.
#include <fcntl.h>
#include <unistd.h>

#include <string>

namespace vorl::test {

inline std::string ReadProcFile(const std::string& path) {
  std::string text;
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return text;
  char buf[4096];
  for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
  close(fd);
  return text;
}

}  // namespace vorl::test
