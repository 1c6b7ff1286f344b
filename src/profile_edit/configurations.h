#pragma once
// The rows of [Configurations] and the sections they name, edited together
// so that the chooser still finds what the user sees.
#include <string>
#include <string_view>
#include <vector>

#include "profile_edit/edited_profile.h"

namespace vorl {

// Each row: its key line and the configuration's name, in file order.
std::vector<EditedProfile::Key> ConfigurationRows(const EditedProfile& profile);

// The launch entries of a configuration: its section's keys but SwapMouse.
std::vector<EditedProfile::Key> ConfigurationEntries(const EditedProfile& profile, std::string_view name);

// A new row and an empty section of that name.
void AddConfiguration(EditedProfile& profile, std::string_view name);
// The row's name, the section's headers, and Default or Common where they
// named it.
void RenameConfiguration(EditedProfile& profile, std::size_t row, std::string_view name);
// The row, and the section when no other row names it.
void RemoveConfiguration(EditedProfile& profile, std::size_t row);
// Exchanges a row with the one below it.
void MoveConfigurationDown(EditedProfile& profile, std::size_t row);

}  // namespace vorl
