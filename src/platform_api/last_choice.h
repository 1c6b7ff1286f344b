#pragma once
// The configuration last started from the chooser by this user, kept when
// the profile asks for it (RememberLast) in $XDG_STATE_HOME/vorlboot/last.
#include <cstddef>
#include <optional>
#include <string>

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

// The longest file read: a name and its line's end.
inline constexpr std::size_t kLastChoiceMaxBytes = 256;

}  // namespace vorl
