#pragma once
#include <functional>
#include <memory>
#include <set>
#include <optional>
#include <string>

#include "ini/profile_document.h"
#include "platform_api/profile_service.h"

namespace vorl {

// Where a bare file name such as VORL.INI is looked for: $XDG_CONFIG_HOME
// (default ~/.config), then each of $XDG_CONFIG_DIRS (default /etc/xdg).
std::vector<std::string> ProfileSearchPaths(std::string_view bareName);

// Why a file is no profile to read. The record is told of each but the
// first two, which are the usual state of a folder looked in.
struct PassedOverWhy {
  enum class Kind { NotThere, NotRegular, LinkLoops, FolderNotEntered, TooLarge, NotReadable, CannotBeRead };
  Kind kind = Kind::NotThere;
  int error = 0;  // the errno of NotReadable and CannotBeRead
};
// In the record's words: "a symbolic link that loops", the system's words
// for an error, and so on.
std::string Described(const PassedOverWhy& why);

// Reads profiles from disk. A name with a '/' is a path; a bare name is
// looked up anew at every read. The parsed file is reused while its identity
// and times are unchanged.
class RealProfileService : public ProfileService {
 public:
  // Told once per file and reason of a profile passed over because it
  // cannot be read (too large, unreadable), so that it is not passed over
  // without a word.
  using PassedOver = std::function<void(const std::string& path, const std::string& why)>;
  explicit RealProfileService(PassedOver passedOver = {}) : passedOver_(std::move(passedOver)) {}

  std::string GetString(std::string_view file, std::string_view section,
                        std::string_view key, std::string_view fallback) override;
  std::vector<std::string> GetKeys(std::string_view file,
                                   std::string_view section) override;
  LeftOut KeysLeftOut(std::string_view file, std::string_view section) override;
  bool Readable(std::string_view file) override { return Load(file) != nullptr; }
  bool HoldsASection(std::string_view file) override;
  // The parsed file that reads of `file` go to; nullptr when there is none.
  std::shared_ptr<const ProfileDocument> Document(std::string_view file) { return Load(file); }
  // Why the file at `path` is passed over; none when it is read.
  std::optional<PassedOverWhy> WhyPassedOver(const std::string& path);

  void Hold() override { ++holds_; }
  void Release() override;

 private:
  struct Identity {
    unsigned long long dev, ino;
    long long size, mtimeSec, mtimeNsec, ctimeSec, ctimeNsec;
    bool operator==(const Identity&) const = default;
  };
  // nullptr when no readable regular file is there.
  std::shared_ptr<const ProfileDocument> Load(std::string_view file);
  std::shared_ptr<const ProfileDocument> LoadPath(const std::string& path);
  // The file at `path`, or why it is passed over.
  std::shared_ptr<const ProfileDocument> LoadPath(const std::string& path, PassedOverWhy& why);

  void TellPassedOver(const std::string& path, const PassedOverWhy& why);

  PassedOver passedOver_;
  std::set<std::string> told_;
  std::string cachedPath_;
  std::optional<Identity> cachedIdentity_;
  std::shared_ptr<const ProfileDocument> cached_;
  int holds_ = 0;
  // The last lookup's answer while held; nullptr for "no profile".
  std::optional<std::pair<std::string, std::shared_ptr<const ProfileDocument>>> held_;
};

}  // namespace vorl
