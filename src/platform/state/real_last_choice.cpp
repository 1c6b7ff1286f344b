/*
 * Keeps one configuration name as a line in the state folder and reads it back, with every doubt
 * on reading counted as nothing kept. Both ways go through OurFolder first; Write makes the folder
 * before that test, while Read creates nothing.
 */
#include "platform/state/real_last_choice.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/state/state_folder.h"
#include "platform/xdg/replace_file.h"

namespace vorl {

RealLastChoice::RealLastChoice(const EnvLookup& env) : folder_(StateFolder(env)) {}

std::optional<std::string> RealLastChoice::Read() {
  if (folder_.empty() || !OurFolder(folder_)) return std::nullopt;
  const std::string path = folder_ + "/last";
  int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  // One byte over the limit, so that a file grown since fstat reads as 257 bytes and is turned
  // down instead of cut to a shorter name.
  char buffer[kLastChoiceMaxBytes + 1];
  ssize_t n = -1;
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == getuid() &&
      st.st_size <= static_cast<off_t>(kLastChoiceMaxBytes)) {
    n = read(fd, buffer, sizeof buffer);
  }
  close(fd);
  if (n <= 0 || static_cast<std::size_t>(n) > kLastChoiceMaxBytes) return std::nullopt;
  std::string name(buffer, static_cast<std::size_t>(n));
  // The newline goes first, as the carriage return stands before it: "work\r\n" becomes "work".
  if (name.back() == '\n') name.pop_back();
  if (!name.empty() && name.back() == '\r') name.pop_back();  // written on another system
  if (name.empty()) return std::nullopt;
  // Unsigned, so that the bytes of UTF-8 names, 0x80 and up, are not negative and taken for
  // control characters.
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7f) return std::nullopt;  // binary, or more than one line
  }
  return name;
}

std::string RealLastChoice::Write(const std::string& configuration) {
  if (folder_.empty()) return "no home folder";
  if (!MakePrivateFolders(folder_)) return folder_ + ": " + std::strerror(errno);
  if (!OurFolder(folder_)) return folder_ + ": not a folder of this user's";
  RemoveCutOffWrites(folder_);
  // The rename replaces whatever is there, a link included, in one step.
  return ReplaceFile(folder_ + "/last", configuration + "\n", 0600);
}

}  // namespace vorl
