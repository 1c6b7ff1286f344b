#pragma once
// One editing session of the user's profile: the file it came from, the
// document being edited, and a private copy of it as it now stands that the
// chooser's own readers (and vorlcheck's report) read, so that the window
// shows what the chooser would make of the profile as edited.
#include <optional>
#include <string>

#include "framework/ini_file.h"
#include "platform/ini/profile_file.h"
#include "platform/ini/real_profile_service.h"
#include "profile_edit/edited_profile.h"

namespace vorl {

class ProfileSession {
 public:
  // `found` as FindProfileToEdit gave it; its refusal must be empty.
  explicit ProfileSession(ProfileToEdit found);
  ~ProfileSession();
  ProfileSession(const ProfileSession&) = delete;
  ProfileSession& operator=(const ProfileSession&) = delete;

  EditedProfile& Profile() { return profile_; }
  // Call after every edit: the copy the readers read is brought up to date.
  void Edited();
  // The chooser's reader on the profile as edited.
  const TIniFile& Ini() const { return ini_; }
  // The private copy's path, for vorlcheck's report and plan.
  const std::string& CopyPath() const { return copyPath_; }
  const std::string& Path() const { return found_.path; }
  const std::string& ReadFrom() const { return found_.readFrom; }

  // Whether a save would write anything: an edit, or a profile that is not
  // the user's own file yet.
  bool Unsaved() const { return profile_.Changed(); }
  // Writes the user's profile; "" when written (or nothing had changed),
  // else why not, and nothing is lost: the edits stay.
  std::string Save();

 private:
  ProfileToEdit found_;
  EditedProfile profile_;
  std::string folder_, copyPath_;
  RealProfileService service_;
  TIniFile ini_;
};

// Why a found profile cannot be edited, in full; empty when it can.
std::string Refusal(const ProfileToEdit& found);

}  // namespace vorl
