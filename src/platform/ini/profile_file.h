#pragma once
// The profile as the settings program reads and writes it: the file the
// chooser reads, and the user's own copy that a save writes.
#include <optional>
#include <string>

#include "platform_api/env_lookup.h"

namespace vorl {

struct ProfileToEdit {
  std::string path;      // where a save writes: the user's own profile
  std::string readFrom;  // where the bytes came from; empty for none
  std::string bytes;
  bool exists = false;   // whether `path` holds a file now
  std::string refusal;   // why it cannot be edited; empty when it can
};

// The first profile the chooser would read. A system-wide one is edited
// into the user's own copy. A user's file the chooser passes over (too
// large, unreadable, not a file) is refused, so that no save replaces it.
// With none at all, `fallback` (an example profile) gives the bytes.
ProfileToEdit FindProfileToEdit(const EnvLookup& env, const std::string& fallback);

// Writes `bytes` to the profile at `path` in one step: a new file beside it,
// renamed over it, so that a chooser starting meanwhile reads the old bytes
// or the new. A link is followed and stays a link; the file's mode and owner
// stay. `expected` is what the file held when it was read (nullopt: there was
// none); a file changed since is left as it is. "" when written; else why not.
std::string WriteProfile(const std::string& path, const std::optional<std::string>& expected,
                         const std::string& bytes);

// The whole file, at most `limit` bytes; nullopt when it cannot be read or
// is larger.
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t limit);

}  // namespace vorl
