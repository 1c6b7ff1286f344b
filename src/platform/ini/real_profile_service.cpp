#include "platform/ini/real_profile_service.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <cstdlib>
#include <cstring>

#include "platform/xdg/base_dirs.h"
#include "text/text_limits.h"

namespace vorl {
namespace {

// Reads the whole file into `out`, sized as fstat said, and sets `used`;
// false on an error or once it holds more than `limit` bytes (it grew
// meanwhile). The byte beyond the size takes the read that finds the end, so
// a file that stays as it was is read into one buffer, never moved.
bool ReadAll(int fd, std::size_t expected, std::size_t limit, ProfileMemory& out, std::size_t& used) {
  out = ProfileMemory(expected + 1, ProfileMemory::Fill::Any);
  used = 0;
  for (;;) {
    if (used == out.Size()) {
      if (used > limit) return false;
      ProfileMemory larger(std::min(limit + 1, used + 65536), ProfileMemory::Fill::Any);
      std::memcpy(larger.Data(), out.Data(), used);
      out = std::move(larger);
    }
    ssize_t n = read(fd, out.Data() + used, out.Size() - used);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    used += static_cast<std::size_t>(n);
  }
  return used <= limit;
}

// Longer than the coarsest file-time granularity in use (two seconds).
constexpr long kSettleSeconds = 2;

}  // namespace

std::vector<std::string> ProfileSearchPaths(std::string_view bareName) {
  std::vector<std::string> paths;
  for (const std::string& folder : ConfigFolders(std::getenv)) paths.push_back(folder + "/" + std::string(bareName));
  return paths;
}

void RealProfileService::Release() {
  // Holds nest: the answer is dropped when the last one is released, so each Release needs its own
  // earlier Hold.
  if (--holds_ == 0) held_.reset();
}

bool RealProfileService::HoldsASection(std::string_view file) {
  std::shared_ptr<const ProfileDocument> doc = Load(file);
  return doc && !doc->Sections().empty();
}

std::shared_ptr<const ProfileDocument> RealProfileService::Load(std::string_view file) {
  // A held nullptr is an answer too, so a missing profile is not searched for again during the
  // hold.
  if (holds_ > 0 && held_ && held_->first == file) return held_->second;
  std::shared_ptr<const ProfileDocument> doc;
  if (file.find('/') != std::string_view::npos) {
    doc = LoadPath(std::string(file));
  } else {
    for (const std::string& path : ProfileSearchPaths(file)) {
      // The first folder with a readable file wins; one that cannot be read does not end the
      // search.
      if ((doc = LoadPath(path))) break;
    }
  }
  if (holds_ > 0) held_.emplace(std::string(file), doc);
  return doc;
}

std::string Described(const PassedOverWhy& why) {
  switch (why.kind) {
    case PassedOverWhy::Kind::NotThere: return "not there";
    case PassedOverWhy::Kind::NotRegular: return "not a regular file";
    case PassedOverWhy::Kind::LinkLoops: return "a symbolic link that loops";
    case PassedOverWhy::Kind::FolderNotEntered: return "in a folder that may not be entered";
    case PassedOverWhy::Kind::TooLarge:
      return "larger than " + std::to_string(kMaxProfileBytes >> 20) + " MiB, the most a profile may be";
    case PassedOverWhy::Kind::NotReadable:
    case PassedOverWhy::Kind::CannotBeRead: return std::strerror(why.error);
  }
  return {};
}

void RealProfileService::TellPassedOver(const std::string& path, const PassedOverWhy& why) {
  if (why.kind == PassedOverWhy::Kind::NotThere || why.kind == PassedOverWhy::Kind::NotRegular) return;
  const std::string words = Described(why);
  // The NUL cannot occur in a path on disk, so path and reason stay apart in the key. insert
  // reports true only for a new pair, so a new reason for the same file is told again.
  if (passedOver_ && told_.insert(path + '\0' + words).second) passedOver_(path, words);
}

std::optional<PassedOverWhy> RealProfileService::WhyPassedOver(const std::string& path) {
  PassedOverWhy why;
  if (LoadPath(path, why)) return std::nullopt;
  return why;
}

std::shared_ptr<const ProfileDocument> RealProfileService::LoadPath(const std::string& path) {
  PassedOverWhy why;
  auto doc = LoadPath(path, why);
  if (!doc) TellPassedOver(path, why);
  return doc;
}

std::shared_ptr<const ProfileDocument> RealProfileService::LoadPath(const std::string& path, PassedOverWhy& why) {
  using Kind = PassedOverWhy::Kind;
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) {
    why.kind = errno == ELOOP ? Kind::LinkLoops : errno == EACCES ? Kind::FolderNotEntered : Kind::NotThere;
    return nullptr;
  }
  // Only regular files are opened, so a FIFO or device never blocks a read.
  if (!S_ISREG(st.st_mode)) {
    why.kind = Kind::NotRegular;
    return nullptr;
  }
  auto identity = [](const struct stat& s) {
    return Identity{static_cast<unsigned long long>(s.st_dev),
                    static_cast<unsigned long long>(s.st_ino),
                    static_cast<long long>(s.st_size),
                    static_cast<long long>(s.st_mtim.tv_sec), s.st_mtim.tv_nsec,
                    static_cast<long long>(s.st_ctim.tv_sec), s.st_ctim.tv_nsec};
  };
  if (cached_ && cachedPath_ == path && cachedIdentity_ == identity(st)) {
    return cached_;
  }
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    why = {errno == EACCES || errno == EPERM ? Kind::NotReadable : Kind::CannotBeRead, errno};
    return nullptr;
  }
  struct stat opened {};
  ProfileMemory bytes;
  std::size_t readSize = 0;
  // A file beyond the limit is no profile; its size is never allocated.
  bool ok = fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_size >= 0 &&
            static_cast<unsigned long long>(opened.st_size) <= kMaxProfileBytes &&
            ReadAll(fd, static_cast<std::size_t>(opened.st_size), kMaxProfileBytes, bytes, readSize);
  int readError = errno;
  close(fd);
  if (!ok) {
    bool tooLarge = opened.st_size >= 0 && static_cast<unsigned long long>(opened.st_size) > kMaxProfileBytes;
    why = tooLarge || readSize > kMaxProfileBytes ? PassedOverWhy{Kind::TooLarge, 0}
                                                      : PassedOverWhy{Kind::CannotBeRead, readError};
    return nullptr;
  }
  cached_ = std::make_shared<const ProfileDocument>(std::move(bytes), readSize);
  cachedPath_ = path;
  // A file that changed while it was read is read again next time. So is a
  // file changed in the last moments: file times are coarse, and a second
  // change within the same tick would leave them as they are.
  timespec now {};
  clock_gettime(CLOCK_REALTIME, &now);
  bool settled = now.tv_sec - opened.st_mtim.tv_sec > kSettleSeconds;
  cachedIdentity_ = static_cast<long long>(readSize) == opened.st_size && settled
                        ? std::optional<Identity>(identity(opened))
                        : std::nullopt;
  return cached_;
}

std::string RealProfileService::GetString(std::string_view file, std::string_view section,
                                          std::string_view key, std::string_view fallback) {
  std::shared_ptr<const ProfileDocument> doc = Load(file);
  std::optional<std::string_view> value;
  if (doc) value = doc->Find(section, key);
  // One byte of the buffer is left for a closing NUL. The fallback is cut in the same way as a
  // stored value.
  return CutText(value ? *value : fallback, kProfileValueBuffer - 1);
}

namespace {

// How many of `names` fit whole into the key list, with its closing NUL.
std::size_t KeysThatFit(const std::vector<std::string_view>& names) {
  // Starts at 1 for the NUL that closes the list, and each name adds one of its own: "a" and "bc"
  // need 1 + 2 + 3 = 6 bytes.
  std::size_t used = 1;
  std::size_t fit = 0;
  for (std::string_view name : names) {
    if (used + name.size() + 1 > kProfileKeyListBuffer) break;
    used += name.size() + 1;
    ++fit;
  }
  return fit;
}

}  // namespace

std::vector<std::string> RealProfileService::GetKeys(std::string_view file,
                                                     std::string_view section) {
  std::vector<std::string> keys;
  std::shared_ptr<const ProfileDocument> doc = Load(file);
  if (!doc) return keys;
  std::vector<std::string_view> names = doc->Keys(section);
  names.resize(KeysThatFit(names));
  keys.assign(names.begin(), names.end());
  return keys;
}

ProfileService::LeftOut RealProfileService::KeysLeftOut(std::string_view file, std::string_view section) {
  std::shared_ptr<const ProfileDocument> doc = Load(file);
  if (!doc) return {};
  std::vector<std::string_view> names = doc->Keys(section);
  std::size_t fit = KeysThatFit(names);
  if (fit == names.size()) return {};
  // Some name did not fit, so names[fit] exists and is the first one left out. With 10 names of
  // which 7 fit, this gives 3 and names[7].
  return {names.size() - fit, std::string(names[fit])};
}

}  // namespace vorl
