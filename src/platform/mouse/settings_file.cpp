#include "platform/mouse/settings_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

#include "platform/xdg/base_dirs.h"
#include "platform/xdg/replace_file.h"

namespace vorl {
namespace {

std::string Trimmed(const std::string& line) {
  // Carriage returns are trimmed as well, so headers and keys in files with CRLF line ends still
  // match.
  std::size_t start = line.find_first_not_of(" \t\r");
  if (start == std::string::npos) return {};
  return line.substr(start, line.find_last_not_of(" \t\r") - start + 1);
}

bool ReadWhole(const std::string& path, std::string& out) {
  // O_NONBLOCK keeps the open from hanging on a FIFO that has no writer; the type is checked only
  // afterwards, on the open descriptor.
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  // A missing file is a success with empty text, so a first setting can create it.
  if (fd < 0) return errno == ENOENT;
  struct stat st {};
  // A settings file is small; anything else there is left alone.
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= (1 << 20);
  char buffer[65536];
  for (ssize_t n; ok && (n = read(fd, buffer, sizeof buffer)) != 0;) {
    if (n < 0) {
      // An interrupted read is tried again; any other error ends the loop with false.
      ok = errno == EINTR;
      continue;
    }
    out.append(buffer, static_cast<std::size_t>(n));
  }
  close(fd);
  return ok;
}

// A lock left by a program that ended, or older than the 30 s after which
// the desktop's own library takes it over, holds nothing.
bool Stale(const std::string& lock) {
  struct stat st {};
  // If the lock is already gone it is not called stale; the caller simply tries to create it
  // again.
  if (stat(lock.c_str(), &st) != 0) return false;
  if (time(nullptr) - st.st_mtime > 30) return true;
  std::string text;
  if (!ReadWhole(lock, text)) return false;
  char host[256] = {};
  gethostname(host, sizeof host - 1);
  // The lock holds three lines: process id, program name, host name. The id is compared only when
  // the third line is this host, since it means nothing on another machine.
  const std::size_t first = text.find('\n'), second = text.find('\n', first + 1);
  const long pid = std::strtol(text.c_str(), nullptr, 10);
  const bool here = second != std::string::npos && text.substr(second + 1, text.find('\n', second + 1) - second - 1) == host;
  // Signal 0 only tests for the process. ESRCH means it has ended; EPERM would mean it runs under
  // another user, so the lock still counts.
  return here && pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Held while the file is edited, as the desktop's library holds it.
class LockFile {
 public:
  explicit LockFile(std::string path) : path_(std::move(path)) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    for (;;) {
      // O_EXCL makes the check and the creation one step, so two programs cannot both create the
      // lock.
      int fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      if (fd >= 0) {
        char host[256] = {};
        gethostname(host, sizeof host - 1);
        const std::string text = std::to_string(getpid()) + "\nvorlboot\n" + host + "\n";
        held_ = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        close(fd);
        // A lock with incomplete text could not be judged by others, so it is removed and not
        // held.
        if (!held_) unlink(path_.c_str());
        return;
      }
      // Waiting helps only against an existing lock; a missing folder or a lack of permission
      // gives up at once.
      if (errno != EEXIST) return;
      if (Stale(path_)) {
        unlink(path_.c_str());
        continue;
      }
      if (std::chrono::steady_clock::now() >= deadline) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  ~LockFile() {
    // Only a lock this object created is removed, never one it failed to get.
    if (held_) unlink(path_.c_str());
  }
  LockFile(const LockFile&) = delete;
  LockFile& operator=(const LockFile&) = delete;
  bool held() const { return held_; }

 private:
  std::string path_;
  bool held_ = false;
};

// `path` made the file its links lead to, followed as the kernel follows
// them; false for a loop or a chain longer than the kernel's 40.
bool FollowLinks(std::string& path) {
  for (int hops = 0; hops <= 40; ++hops) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    char target[PATH_MAX];
    const ssize_t n = readlink(path.c_str(), target, sizeof target);
    if (n <= 0 || n == static_cast<ssize_t>(sizeof target)) return false;
    const std::string to(target, static_cast<std::size_t>(n));
    path = to[0] == '/' ? to : path.substr(0, path.rfind('/') + 1) + to;
  }
  return false;
}

}  // namespace

std::string WithKeySet(const std::string& text, const std::string& header, const std::string& key,
                       const std::string& value) {
  const std::string setting = key + "=" + value;
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    start = end == std::string::npos ? text.size() : end + 1;
  }
  // KDE's and Qt's readers merge every copy of a group and take a key's
  // last value: the key is set in the last copy and left in no other.
  std::optional<std::size_t> lastGroup;  // its header's line
  std::vector<std::size_t> ours;         // our key's lines, in every copy
  bool inGroup = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string line = Trimmed(lines[i]);
    if (!line.empty() && line[0] == '[') {
      inGroup = line == header;
      if (inGroup) lastGroup = i;
      continue;
    }
    const std::size_t equals = line.find('=');
    if (inGroup && equals != std::string::npos && Trimmed(line.substr(0, equals)) == key) ours.push_back(i);
  }
  if (!lastGroup) {
    if (!lines.empty() && !Trimmed(lines.back()).empty()) lines.push_back("");
    lines.push_back(header);
    lines.push_back(setting);
  } else {
    std::size_t at = *lastGroup + 1;  // after the last copy's last line that is not blank
    for (std::size_t i = at; i < lines.size(); ++i) {
      const std::string line = Trimmed(lines[i]);
      if (!line.empty() && line[0] == '[') break;
      if (!line.empty()) at = i + 1;
    }
    const bool inLast = !ours.empty() && ours.back() > *lastGroup;
    if (inLast) {
      lines[ours.back()] = setting;
      ours.pop_back();
    }
    // Every other copy stands before `at`.
    for (auto i = ours.rbegin(); i != ours.rend(); ++i, --at) lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*i));
    if (!inLast) lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), setting);
  }
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

std::string ReadSettingsFile(const std::string& path) {
  std::string text;
  return ReadWhole(path, text) ? text : std::string();
}

std::string EditSettingsFile(const EnvLookup& env, const std::string& relative,
                             const std::function<std::string(const std::string&)>& edit,
                             const std::string& lockSuffix) {
  std::string config = BaseFolder(env, "XDG_CONFIG_HOME", ".config");
  if (config.empty()) return "no home folder";
  const std::string name = config + "/" + relative;
  std::string path = name;
  if (!FollowLinks(path)) return name + ": a link that leads nowhere";
  if (path == name) {
    mkdir(config.c_str(), 0700);
    // Each folder below it, as deep as `relative` goes.
    for (std::size_t slash = config.size() + 1; (slash = path.find('/', slash)) != std::string::npos; ++slash) {
      mkdir(path.substr(0, slash).c_str(), 0755);
    }
  }
  // A link (a dotfiles checkout, say) is kept: the file it names is written,
  // made where it is missing. The lock stays by the name the desktop's tools
  // open, never in a folder a link leads to.
  std::optional<LockFile> lock;
  if (!lockSuffix.empty()) {
    lock.emplace(name + lockSuffix);
    if (!lock->held()) return name + lockSuffix + " is held by another program";
  }
  std::string text;
  if (!ReadWhole(path, text)) return path + ": cannot be read";
  std::string updated = edit(text);
  if (updated == text) return {};
  RemoveCutOffWrites(path.substr(0, path.rfind('/')));
  return ReplaceFileKeepingItsOwnAndMode(path, updated);
}

}  // namespace vorl
