#pragma once
// The profile service: reads values and key lists of INI files with the rules
// of the old platform's private-profile calls.
#include <string>
#include <string_view>
#include <vector>

namespace vorl {

inline constexpr std::size_t kProfileValueBuffer = 256;   // value plus its NUL
inline constexpr std::size_t kProfileKeyListBuffer = 8192;

class ProfileService {
 public:
  virtual ~ProfileService() = default;
  // The value of `key` in `section`, or `fallback` when the file, the section
  // or the key is absent; either way at most 255 bytes.
  virtual std::string GetString(std::string_view file, std::string_view section,
                                std::string_view key, std::string_view fallback) = 0;
  // The section's key names in file order, as many as fit whole into the
  // 8192-byte list buffer; empty when the file or section is absent.
  virtual std::vector<std::string> GetKeys(std::string_view file,
                                           std::string_view section) = 0;
  // The keys of the section that do not fit into that list: how many, and
  // the first of them. None where the service cannot tell.
  struct LeftOut {
    std::size_t count = 0;
    std::string first;
  };
  virtual LeftOut KeysLeftOut(std::string_view, std::string_view) { return {}; }
  // Whether there is a file to read at all: false where it is missing,
  // cannot be read or is over the size cap, and every read gives the fallback.
  virtual bool Readable(std::string_view) { return true; }
  // Whether the file holds a section at all: one without (empty, or junk)
  // gives the fallback to every read, as no file does.
  virtual bool HoldsASection(std::string_view) { return true; }

  // While held, reads may reuse the last look at the file instead of checking
  // it again: for a run of reads that belong to one moment and let no event in
  // between. Holds nest.
  virtual void Hold() {}
  virtual void Release() {}
};

class ProfileHold {
 public:
  explicit ProfileHold(ProfileService& service) : service_(service) { service_.Hold(); }
  ~ProfileHold() { service_.Release(); }
  ProfileHold(const ProfileHold&) = delete;
  ProfileHold& operator=(const ProfileHold&) = delete;

 private:
  ProfileService& service_;
};

}  // namespace vorl
