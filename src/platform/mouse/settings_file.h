#pragma once
// A desktop's settings file in the INI form its own tools write: one key set,
// every other byte kept, the file written whole through a new one renamed
// into place.
#include <functional>
#include <string>

#include "platform_api/env_lookup.h"

namespace vorl {

// `text` with `key` set to `value` in the last copy of the group whose
// header line is `header` ("[Mouse]"), where KDE's and Qt's readers take it
// from, and in no other copy; added at that group's end, or in a new group at
// the file's end where there is none. Every other line as it was.
std::string WithKeySet(const std::string& text, const std::string& header, const std::string& key,
                       const std::string& value);

// The text of the settings file at `path`; empty when there is none, or it
// cannot be read, or it is not a regular file of at most 1 MiB.
std::string ReadSettingsFile(const std::string& path);

// Edits `relative` under the user's configuration folder: reads it (none
// is empty), applies `edit` and writes the result, keeping its mode and
// owner; a link there stays a link, and the file it names is written, made
// if missing. `lockSuffix` non-empty: the file is edited holding the lock
// file the desktop's own library takes (`relative` + suffix, beside the
// name, not the link's target), waited for at most 500 ms. "" when written
// or already so; else why it was not.
std::string EditSettingsFile(const EnvLookup& env, const std::string& relative,
                             const std::function<std::string(const std::string&)>& edit,
                             const std::string& lockSuffix = "");

}  // namespace vorl
