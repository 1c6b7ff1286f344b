// A program started at login that notes when it was exec'd, then ends:
// "<name> <CLOCK_MONOTONIC ns>" appended to $VORL_STAMP_FILE.
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  timespec now {};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const char* file = std::getenv("VORL_STAMP_FILE");
  if (!file) return 1;
  char line[128];
  int n = std::snprintf(line, sizeof line, "%s %lld\n", argc > 1 ? argv[1] : "-",
                        static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  int fd = open(file, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0 || write(fd, line, static_cast<size_t>(n)) != n) return 1;
  close(fd);
  return 0;
}
