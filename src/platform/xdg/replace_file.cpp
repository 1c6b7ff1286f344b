/*
 * Replaces files by way of a temporary one in the same folder and clears away temporaries left
 * behind. Both public writers end in Replace, which returns an empty string or the path with its
 * error; RemoveCutOffWrites finds leftovers by the prefix Replace gives them.
 */
#include "platform/xdg/replace_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <optional>

namespace vorl {
namespace {

constexpr const char* kTemporaryPrefix = ".vorlboot.";

struct Owner {
  uid_t uid;
  gid_t gid;
};

std::string Replace(const std::string& path, const std::string& bytes, mode_t mode, std::optional<Owner> owner) {
  // The same folder keeps the rename within one file system. "/home/u/a.ini" gives
  // "/home/u/.vorlboot.XXXXXX"; a path without a slash gives a name in the current folder.
  std::string temporary = path.substr(0, path.rfind('/') + 1) + kTemporaryPrefix + "XXXXXX";
  int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return path + ": " + std::strerror(errno);
  // fchmod sets the mode exactly, whatever the umask. From here error holds the first failure, and
  // later steps are skipped except for close and the clean-up.
  int error = fchmod(fd, mode) == 0 ? 0 : errno;
  if (error == 0 && owner && fchown(fd, owner->uid, owner->gid) != 0) error = errno;
  for (std::size_t done = 0; error == 0 && done < bytes.size();) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A write that takes nothing becomes EIO, or the loop would not end.
    if (n <= 0) error = n < 0 ? errno : EIO;
    if (n > 0) done += static_cast<std::size_t>(n);
  }
  // Some file systems report a failed write only at close, so this comes before the old file is
  // replaced.
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error == 0) return {};
  unlink(temporary.c_str());
  return path + ": " + std::strerror(error);
}

}  // namespace

std::string ReplaceFile(const std::string& path, const std::string& bytes, mode_t mode) {
  return Replace(path, bytes, mode, std::nullopt);
}

std::string ReplaceFileKeepingItsOwnAndMode(const std::string& path, const std::string& bytes) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return Replace(path, bytes, 0644, std::nullopt);
  // The rename needs write permission on the folder, not on the file, so a read-only mode would
  // not stop it by itself.
  if (!(st.st_mode & S_IWUSR)) return path + ": read-only, so left as it is";
  std::optional<Owner> owner;
  if (st.st_uid != getuid() || st.st_gid != getgid()) {
    // Only the superuser can give the new file its owner back.
    if (geteuid() != 0) return path + ": another's, so left as it is";
    owner = Owner{st.st_uid, st.st_gid};
  }
  // The mask drops the file type bits: 0100640 becomes 0640.
  return Replace(path, bytes, st.st_mode & 07777, owner);
}

void RemoveCutOffWrites(const std::string& folder, std::chrono::seconds age) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  const std::time_t now = std::time(nullptr);
  while (dirent* entry = readdir(dir)) {
    if (std::strncmp(entry->d_name, kTemporaryPrefix, std::strlen(kTemporaryPrefix)) != 0) continue;
    struct stat st {};
    // A write under way in another chooser is young; only ours are taken.
    if (fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != getuid() || now - st.st_mtime < age.count()) {
      continue;
    }
    unlinkat(dirfd(dir), entry->d_name, 0);
  }
  closedir(dir);
}

}  // namespace vorl
