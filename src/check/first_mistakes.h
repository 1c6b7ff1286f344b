#pragma once
// The mistakes a first profile makes, each named with what to write
// instead. The report's own lints, as the duplicate-key lint is: the chooser
// decides nothing by them.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/report_texts.h"
#include "ini/profile_document.h"
#include "launcher/entry_options.h"

namespace vorl {

// The one of `known` that `typed` is most likely a slip for (a letter or two
// left out, added, changed or swapped, in any case); none when none is near
// or `typed` is one of them.
std::optional<std::string> NearestOf(std::string_view typed, const std::vector<std::string>& known);

// A key of [Options] the chooser does not read, each with the key meant.
std::vector<std::string> UnknownOptionsKeys(const ProfileDocument& doc, const ReportLanguage& language);

// "; did you mean minimized?" for a word after an entry that is no option,
// where one is near; empty otherwise.
std::string OptionMeant(std::string_view word, const ReportLanguage& language);

// A desktop= or not-desktop= name written otherwise than XDG writes it
// (Xfce for XFCE), for entry `key` of `configuration` (both quoted).
std::vector<std::string> DesktopNamesMisspelt(const std::string& key, const std::string& configuration,
                                              const EntryOptions& options, const ReportLanguage& language);

// "; did you mean Office?" for a Default naming nothing, where a row or
// section is near; empty otherwise.
std::string ConfigurationMeant(std::string_view name, const ProfileDocument& doc, const std::vector<std::string>& rows,
                               const ReportLanguage& language);

// Where the mouse is set left-handed now: each of `configurations` (rows and
// Default) that has a section but no SwapMouse key, since starting it sets
// the buttons right-handed.
std::vector<std::string> RightHandedByDefault(const ProfileDocument& doc, const std::vector<std::string>& configurations,
                                              const ReportLanguage& language);

}  // namespace vorl
