#include "minimize/window_owner.h"

#include <fcntl.h>
#include <unistd.h>
#include <xcb/res.h>

#include <cstdlib>
#include <fstream>
#include <memory>

namespace vorl::minimize {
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

pid_t OwnerPid(XConnection& x, xcb_window_t w) {
  auto pids = x.Values(w, x.Atom("_NET_WM_PID"), XCB_ATOM_CARDINAL);
  if (!pids.empty() && pids.front() > 0) return static_cast<pid_t>(pids.front());
  xcb_res_client_id_spec_t spec{w, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
  std::unique_ptr<xcb_res_query_client_ids_reply_t, decltype(&std::free)> reply(
      xcb_res_query_client_ids_reply(x.get(), xcb_res_query_client_ids(x.get(), 1, &spec), nullptr), &std::free);
  if (!reply) return 0;
  for (auto it = xcb_res_query_client_ids_ids_iterator(reply.get()); it.rem; xcb_res_client_id_value_next(&it)) {
    if ((it.data->spec.mask & XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID) && xcb_res_client_id_value_value_length(it.data) >= 1) {
      return static_cast<pid_t>(*xcb_res_client_id_value_value(it.data));
    }
  }
  return 0;
}

bool IsSameOrDescendant(pid_t pid, pid_t ancestor) {
  for (int depth = 0; pid > 1 && depth < 64; ++depth) {
    if (pid == ancestor) return true;
    pid = ParentOf(pid);
  }
  return false;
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

}  // namespace vorl::minimize
