#include "process/process_tree.h"

#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace vorl {
namespace {

// A process's file in /proc, read as far as it can be: a process that ends
// meanwhile fails the read (ESRCH), which a stream buffer would throw.
std::string ReadProcFile(const std::string& path) {
  std::string text;
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return text;
  char buf[4096];
  for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
  close(fd);
  return text;
}

pid_t ParentOf(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return 0;
  // "pid (comm) state ppid ...": comm may hold blanks and parentheses.
  std::size_t close = line.rfind(')');
  if (close == std::string::npos || close + 4 >= line.size()) return 0;
  return static_cast<pid_t>(std::atol(line.c_str() + close + 4));
}

}  // namespace

bool IsSameOrDescendant(pid_t pid, pid_t ancestor) {
  for (int depth = 0; pid > 1 && depth < 64; ++depth) {
    if (pid == ancestor) return true;
    pid = ParentOf(pid);
  }
  return false;
}

std::set<pid_t> SameAndDescendants(pid_t pid) {
  // Down from `pid` through each thread's children: a few small reads, not all of /proc.
  std::set<pid_t> found{pid};
  std::vector<pid_t> next{pid};
  while (!next.empty() && found.size() < 4096) {
    const pid_t parent = next.back();
    next.pop_back();
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(parent) + "/task", error)) {
      const std::string children = ReadProcFile(task.path().string() + "/children");
      for (const char* at = children.c_str(); *at;) {
        char* end = nullptr;
        const long child = std::strtol(at, &end, 10);
        if (end == at) break;
        if (child > 0 && found.insert(static_cast<pid_t>(child)).second) next.push_back(static_cast<pid_t>(child));
        at = end;
      }
    }
  }
  return found;
}

std::vector<pid_t> Lineage(pid_t pid) {
  std::vector<pid_t> lineage;
  for (int depth = 0; pid > 1 && depth < 64; ++depth) {
    lineage.push_back(pid);
    pid = ParentOf(pid);
  }
  return lineage;
}

std::string StartupIdOfProcess(pid_t pid) {
  std::string env = ReadProcFile("/proc/" + std::to_string(pid) + "/environ");
  const std::string name = "DESKTOP_STARTUP_ID=";
  for (std::size_t at = 0; at < env.size();) {
    std::size_t end = env.find('\0', at);
    if (end == std::string::npos) end = env.size();
    if (env.compare(at, name.size(), name) == 0) return env.substr(at + name.size(), end - at - name.size());
    at = end + 1;
  }
  return {};
}

}  // namespace vorl
