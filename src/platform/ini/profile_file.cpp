/*
 * Picks the profile an editor should open, reads it whole and later puts the edited bytes in
 * place. FindProfileToEdit gives the path to save to and the bytes to start from. WriteProfile
 * takes the bytes as they were read as `expected` and compares them with the disk before it
 * replaces anything. Both read through ReadWholeFile with the limit kMaxProfileBytes.
 */
#include "platform/ini/profile_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "ini/profile_document.h"
#include "platform/ini/real_profile_service.h"
#include "platform/xdg/base_dirs.h"
#include "platform/xdg/replace_file.h"
#include "profile/profile_names.h"

namespace vorl {
namespace {

// Creates missing folders from the top down: for "/a/b" it tries "/a", then "/a/b". Searching from
// 1 skips the leading slash, and a failing mkdir leaves its errno for the caller's message.
bool MakeFolders(const std::string& path) {
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    std::string part = path.substr(0, slash);
    if (!part.empty() && mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) return true;
  }
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t limit) {
  // O_NONBLOCK keeps open from waiting on a FIFO that has no writer; fstat then turns it away by
  // descriptor, not by path.
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::optional<std::string> bytes;
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    bytes.emplace();
    char buffer[65536];
    for (;;) {
      ssize_t n = read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      // Tested before the append, so exactly `limit` bytes still pass and one more discards
      // everything.
      if (n < 0 || bytes->size() + static_cast<std::size_t>(n) > limit) {
        bytes.reset();
        break;
      }
      if (n == 0) break;
      bytes->append(buffer, static_cast<std::size_t>(n));
    }
  }
  close(fd);
  return bytes;
}

ProfileToEdit FindProfileToEdit(const EnvLookup& env, const std::string& fallback) {
  ProfileToEdit edit;
  const std::vector<std::string> folders = ConfigFolders(env);
  if (folders.empty()) {
    edit.refusal = "there is no home folder to keep a profile in";
    return edit;
  }
  edit.path = folders.front() + "/" + kProfileFileName;
  RealProfileService service;
  for (std::size_t i = 0; i < folders.size(); ++i) {
    const std::string path = folders[i] + "/" + kProfileFileName;
    std::optional<PassedOverWhy> why = service.WhyPassedOver(path);
    if (why && why->kind == PassedOverWhy::Kind::NotThere) continue;
    if (why) {
      if (i == 0) {
        edit.exists = true;
        edit.refusal = path + " is " + Described(*why) + ", so the chooser does not read it";
        return edit;
      }
      continue;  // the chooser passes it over too
    }
    std::optional<std::string> bytes = ReadWholeFile(path, kMaxProfileBytes);
    if (!bytes) continue;
    // Only the first folder is the user's own. Bytes from a later one leave `exists` false, since
    // a save would create the file.
    edit.exists = i == 0;
    edit.readFrom = path;
    edit.bytes = std::move(*bytes);
    return edit;
  }
  if (!fallback.empty()) {
    if (auto bytes = ReadWholeFile(fallback, kMaxProfileBytes)) {
      edit.readFrom = fallback;
      edit.bytes = std::move(*bytes);
    }
  }
  return edit;
}

std::string WriteProfile(const std::string& path, const std::optional<std::string>& expected,
                         const std::string& bytes) {
  std::string target = path;
  struct stat st {};
  if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    // The link stays; the file it leads to is what is replaced.
    char resolved[PATH_MAX];
    if (!realpath(path.c_str(), resolved)) return path + ": " + std::strerror(errno);
    target = resolved;
  }
  std::optional<std::string> onDisk = ReadWholeFile(target, kMaxProfileBytes);
  const bool there = stat(target.c_str(), &st) == 0;
  // A file that is there but unreadable gives nullopt, which differs from `expected`, so it is
  // left alone too.
  if (there != expected.has_value() || (there && onDisk != expected)) {
    return path + ": changed by another program since it was opened, so left as it is";
  }
  // An `expected` without a value never equals `bytes`, so a new profile is written even when
  // empty.
  if (expected == bytes) return {};  // nothing changed: nothing written
  std::string folder = target.substr(0, target.rfind('/'));
  if (!folder.empty() && !MakeFolders(folder)) return folder + ": " + std::strerror(errno);
  RemoveCutOffWrites(folder);
  if (!there) {
    // A new file as any the user makes: the umask decides.
    mode_t mask = umask(0);
    // umask() reports the old mask only by setting another, so it is put back at once. With 022,
    // 0666 & ~022 gives 0644.
    umask(mask);
    return ReplaceFile(target, bytes, 0666 & ~mask);
  }
  return ReplaceFileKeepingItsOwnAndMode(target, bytes);
}

}  // namespace vorl
