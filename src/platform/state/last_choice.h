#pragma once
// The configuration last started from the chooser by this user, kept when
// the profile asks for it (RememberLast) in $XDG_STATE_HOME/vorlboot/last.
#include <optional>
#include <string>

#include "platform/session/env_lookup.h"

namespace vorl {

class LastChoice {
 public:
  virtual ~LastChoice() = default;
  // None when nothing usable is kept.
  virtual std::optional<std::string> Read() = 0;
  // An error's text when it could not be kept; empty when it was.
  virtual std::string Write(const std::string& configuration) = 0;

  // Keeps nothing and has nothing, for the parts of a program without one.
  static LastChoice& None();
};

class NoLastChoice : public LastChoice {
 public:
  std::optional<std::string> Read() override { return std::nullopt; }
  std::string Write(const std::string&) override { return {}; }
};

inline LastChoice& LastChoice::None() {
  static NoLastChoice none;
  return none;
}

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

// The longest file read: a name and its line's end.
inline constexpr std::size_t kLastChoiceMaxBytes = 256;

}  // namespace vorl
