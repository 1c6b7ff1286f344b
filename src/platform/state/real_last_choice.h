#pragma once
// The last choice kept in the user's state folder.
#include <optional>
#include <string>

#include "platform_api/env_lookup.h"
#include "platform_api/last_choice.h"

namespace vorl {

// The file: the name and one line's end, nothing else. A missing, empty,
// large, binary or unreadable file, a symbolic link or anything but a plain
// file counts as nothing kept; it is written to a new file that then
// replaces the old one, so a link there is replaced, never written through.
class RealLastChoice : public LastChoice {
 public:
  explicit RealLastChoice(const EnvLookup& env);
  std::optional<std::string> Read() override;
  std::string Write(const std::string& configuration) override;

  // $XDG_STATE_HOME/vorlboot (default ~/.local/state/vorlboot); empty when
  // there is no home to put it in.
  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
};

}  // namespace vorl
