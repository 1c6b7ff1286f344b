// Test helper: appends what it was started with to $VORL_RECORD_FILE, then
// stays alive for $VORL_RECORD_LINGER_MS milliseconds if that is set.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <thread>

int main(int argc, char** argv) {
  std::string record = "begin\npid=" + std::to_string(getpid()) +
                       "\nsid=" + std::to_string(getsid(0)) + "\nfds=";
  if (DIR* d = opendir("/proc/self/fd")) {
    int own = dirfd(d);
    std::string fds;
    while (dirent* e = readdir(d)) {
      // Skips "." and ".." and the descriptor opendir itself holds, which leaves those the process
      // was started with.
      if (e->d_name[0] == '.' || std::atoi(e->d_name) == own) continue;
      fds += std::string(fds.empty() ? "" : ",") + e->d_name;
    }
    closedir(d);
    record += fds;
  }
  record += "\n";
  // readlink adds no terminator, so the buffer is zeroed and its last byte is kept free.
  char stdinTarget[256] = {};
  (void)!readlink("/proc/self/fd/0", stdinTarget, sizeof stdinTarget - 1);
  record += std::string("stdin=") + stdinTarget + "\n";
  for (int i = 1; i < argc; ++i) record += "arg=" + std::string(argv[i]) + "\n";
  if (const char* bus = getenv("DBUS_SESSION_BUS_ADDRESS")) record += std::string("bus=") + bus + "\n";
  // A variable that is unset gets no line, while one set to an empty text gets a line with nothing
  // after the sign.
  for (const char* name : {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"}) {
    if (const char* v = getenv(name)) record += std::string("env.") + name + "=" + v + "\n";
  }
  record += "end\n";
  if (const char* path = getenv("VORL_RECORD_FILE")) {
    // The whole record goes out in one appending write, so programs started together do not mix
    // their lines.
    int fd = open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
      (void)!write(fd, record.data(), record.size());
      close(fd);
    }
  }
  // The file is already written and closed, so a test can read the record while this process is
  // still alive.
  if (const char* linger = getenv("VORL_RECORD_LINGER_MS")) {
    std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(linger)));
  }
  return 0;
}
