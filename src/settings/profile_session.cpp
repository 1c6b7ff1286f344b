/*
 * Keeps a private copy of the edited profile in step with the document and writes the user's own
 * file only on a save. The constructor makes the folder and the first copy, an edit replaces the
 * copy, and the destructor removes both. Without a private folder the copy's path stays empty and
 * no copy is written.
 */
#include "settings/profile_session.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/xdg/base_dirs.h"
#include "platform/xdg/replace_file.h"
#include "profile/profile_names.h"

namespace vorl {
namespace {

// A folder only this user can enter, for the copy.
std::string PrivateFolder() {
  std::string base = RuntimeFolder(std::getenv);
  if (base.empty()) base = std::filesystem::temp_directory_path();
  std::string pattern = base + "/vorlboot-settings.XXXXXX";
  return mkdtemp(pattern.data()) ? pattern : std::string();
}

}  // namespace

std::string Refusal(const ProfileToEdit& found) {
  if (!found.refusal.empty()) return found.refusal;
  if (auto why = WhyNotEditable(found.bytes)) return found.readFrom + " cannot be edited here: " + *why;
  return {};
}

ProfileSession::ProfileSession(ProfileToEdit found)
    : found_(std::move(found)), profile_(found_.bytes), folder_(PrivateFolder()),
      copyPath_(folder_.empty() ? std::string() : folder_ + "/" + kProfileFileName), ini_(service_, copyPath_) {
  Edited();
}

ProfileSession::~ProfileSession() {
  if (folder_.empty()) return;
  unlink(copyPath_.c_str());
  rmdir(folder_.c_str());
}

void ProfileSession::Edited() {
  if (!copyPath_.empty()) ReplaceFile(copyPath_, profile_.Text(), 0600);
}

std::string ProfileSession::Save() {
  if (!profile_.Changed() && found_.exists) return {};
  // No value stands for a file that does not exist yet; otherwise the bytes last read or saved go
  // along as what the file should still hold.
  std::optional<std::string> expected;
  if (found_.exists) expected = found_.bytes;
  std::string error = WriteProfile(found_.path, expected, profile_.Text());
  if (!error.empty()) return error;
  found_.bytes = profile_.Text();
  found_.exists = true;
  found_.readFrom = found_.path;
  profile_.MarkSaved();
  return {};
}

}  // namespace vorl
