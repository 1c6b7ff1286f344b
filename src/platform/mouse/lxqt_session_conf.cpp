#include "platform/mouse/lxqt_session_conf.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include "platform/xdg/base_dirs.h"
#include "platform/xdg/replace_file.h"

namespace vorl {
namespace {

std::string Trimmed(const std::string& line) {
  std::size_t start = line.find_first_not_of(" \t\r");
  if (start == std::string::npos) return {};
  return line.substr(start, line.find_last_not_of(" \t\r") - start + 1);
}

bool ReadWhole(const std::string& path, std::string& out) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return errno == ENOENT;
  struct stat st {};
  // A settings file is small; anything else there is left alone.
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= (1 << 20);
  char buffer[65536];
  for (ssize_t n; ok && (n = read(fd, buffer, sizeof buffer)) != 0;) {
    if (n < 0) {
      ok = errno == EINTR;
      continue;
    }
    out.append(buffer, static_cast<std::size_t>(n));
  }
  close(fd);
  return ok;
}

}  // namespace

std::string WithLeftHanded(const std::string& text, bool swap) {
  const std::string setting = std::string("left_handed=") + (swap ? "true" : "false");
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    start = end == std::string::npos ? text.size() : end + 1;
  }
  std::size_t section = lines.size(), insertAt = lines.size();
  bool done = false;
  for (std::size_t i = 0; i < lines.size() && !done; ++i) {
    std::string line = Trimmed(lines[i]);
    if (!line.empty() && line[0] == '[') {
      if (section != lines.size()) break;  // the end of [Mouse]
      if (line == "[Mouse]") section = insertAt = i + 1;
      continue;
    }
    if (section == lines.size()) continue;
    if (!line.empty()) insertAt = i + 1;
    if (Trimmed(line.substr(0, line.find('='))) == "left_handed") {
      lines[i] = setting;
      done = true;
    }
  }
  if (!done && section != lines.size()) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), setting);
  } else if (!done) {
    if (!lines.empty() && !Trimmed(lines.back()).empty()) lines.push_back("");
    lines.push_back("[Mouse]");
    lines.push_back(setting);
  }
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

std::string SetLxqtLeftHanded(bool swap, const EnvLookup& env) {
  std::string config = BaseFolder(env, "XDG_CONFIG_HOME", ".config");
  if (config.empty()) return "no home folder";
  std::string folder = config + "/lxqt";
  std::string path = folder + "/session.conf";
  // A link (a dotfiles checkout, say) is kept: the file it names is replaced.
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved)) {
    path = resolved;
    folder = path.substr(0, path.rfind('/'));
  } else {
    mkdir(config.c_str(), 0700);
    mkdir(folder.c_str(), 0755);
  }
  std::string text;
  if (!ReadWhole(path, text)) return path + ": cannot be read";
  std::string updated = WithLeftHanded(text, swap);
  if (updated == text) return {};
  RemoveCutOffWrites(folder);
  return ReplaceFileKeepingItsOwnAndMode(path, updated);
}

}  // namespace vorl
