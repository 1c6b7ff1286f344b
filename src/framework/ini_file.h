#pragma once
// The profile reader object: every read goes to the profile service anew.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform_api/profile_service.h"

namespace vorl {

using TStringList = std::vector<std::string>;

class TIniFile {
 public:
  // Stores the name; reads nothing.
  TIniFile(ProfileService& service, std::string fileName)
      : service_(service), fileName_(std::move(fileName)) {}

  const std::string& FileName() const { return fileName_; }

  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback) const;
  std::int32_t ReadInteger(std::string_view section, std::string_view key,
                           std::int32_t fallback) const;
  bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;
  // Appends the section's key names to `into`, in file order.
  void ReadSection(std::string_view section, TStringList& into) const;
  // Whether there is a profile to read at all.
  bool Readable() const { return service_.Readable(fileName_); }
  // Whether that profile holds any section to read from.
  bool HoldsASection() const { return service_.HoldsASection(fileName_); }
  // The section's keys that ReadSection leaves out, its list being full.
  ProfileService::LeftOut KeysLeftOut(std::string_view section) const {
    return service_.KeysLeftOut(fileName_, section);
  }
  // Reads made while the result lives look at the file once.
  ProfileHold OneMoment() const { return ProfileHold(service_); }

 private:
  ProfileService& service_;
  std::string fileName_;
};

}  // namespace vorl
