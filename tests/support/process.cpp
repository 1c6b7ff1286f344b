/*
 * Starts child programs by fork and exec, collects their exit statuses, and reads /proc to tell
 * which processes exist. A started pid stays a child of the caller until waitpid reaps it, which
 * WaitForEnd and RunTool do. Ended and ProcessesWith read through ProcFile, so a file that cannot
 * be read reaches them as short or empty text, not as an error.
 */
#include "support/process.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <thread>

#include "support/temp_dir.h"

namespace vorl::test {

namespace {

// In the child: the program in place of this process, or exit status 127.
[[noreturn]] void Exec(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  // Reached only when execvp fails. _exit skips the exit handlers and the stdio buffers that fork
  // copied from the parent.
  _exit(127);
}

}  // namespace

pid_t StartProgram(const std::vector<std::string>& args, const std::filesystem::path& errors) {
  pid_t pid = fork();
  if (pid == 0) {
    if (!errors.empty()) {
      int fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      // If the file cannot be opened, the program keeps the inherited standard error.
      if (fd >= 0) dup2(fd, 2);
    }
    Exec(args);
  }
  return pid;
}

pid_t StartProgramWithStreams(const std::vector<std::string>& args, int out, int err) {
  pid_t pid = fork();
  if (pid == 0) {
    for (auto [from, to] : {std::pair{out, 1}, std::pair{err, 2}}) {
      if (from < 0) {
        // With out = 5 and err = -1, descriptor 5 is copied onto 1, and 2 is closed.
        close(to);
      } else if (from != to) {
        dup2(from, to);
      }
    }
    Exec(args);
  }
  return pid;
}

int WaitForEnd(pid_t pid, std::chrono::milliseconds limit) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      // Blocks, since SIGKILL cannot be ignored, and reaps the child so that no zombie stays.
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunTool(const std::vector<std::string>& args) {
  pid_t pid = StartProgram(args);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool Ended(pid_t pid) {
  // The state follows the name in parentheses, which may hold blanks.
  std::string stat = ProcFile(pid, "stat");
  // The last parenthesis counts, as the name may hold some too: in "42 (a b) Z 1" it is at 7 and
  // the state at 9.
  std::size_t close = stat.rfind(')');
  if (close == std::string::npos || close + 2 >= stat.size()) return true;
  return stat[close + 2] == 'Z';
}

std::string ProcFile(pid_t pid, const char* name) {
  return ReadFile("/proc/" + std::to_string(pid) + "/" + name);
}

std::vector<pid_t> OwnChildren() {
  std::istringstream in(ReadFile("/proc/self/task/" + std::to_string(gettid()) + "/children"));
  std::vector<pid_t> pids;
  for (pid_t pid; in >> pid;) pids.push_back(pid);
  return pids;
}

int OpenDescriptorCount() {
  int count = 0;
  if (DIR* d = opendir("/proc/self/fd")) {
    while (dirent* e = readdir(d)) count += e->d_name[0] != '.';
    closedir(d);
  }
  return count - 1;  // the one opendir holds
}

std::vector<pid_t> ProcessesWith(const std::vector<std::string>& names, const std::string& entry) {
  std::vector<pid_t> found;
  // Entries in environ end in a null byte; with it, "A=1" does not match "A=12".
  const std::string wanted = entry + '\0';
  for (const auto& process : std::filesystem::directory_iterator("/proc")) {
    const std::string id = process.path().filename();
    if (id.find_first_not_of("0123456789") != std::string::npos) continue;
    const pid_t pid = std::stoi(id);
    std::string comm = ProcFile(pid, "comm");
    while (!comm.empty() && comm.back() == '\n') comm.pop_back();
    bool named = false;
    // A trailing '*' matches by prefix: "xfce*" takes "xfce4-panel". Names must not be empty. The
    // kernel cuts comm to 15 characters, so a longer name needs the prefix form.
    for (const std::string& name : names) named = named || comm == name || (name.back() == '*' && comm.rfind(name.substr(0, name.size() - 1), 0) == 0);
    if (named && ProcFile(pid, "environ").find(wanted) != std::string::npos) found.push_back(pid);
  }
  return found;
}

}  // namespace vorl::test
