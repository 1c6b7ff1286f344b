#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/ini_file.h"
#include "platform_api/last_choice.h"

namespace vorl {

// Offers each configuration of [Configurations] in file order, leaving out
// the Common one. `appendRow` adds one row; `defaultRow` is set to the last
// row whose name equals `defaultName`, and left alone when none does.
void LoadCatalogue(const TIniFile& ini, const std::string& common,
                   const std::string& defaultName,
                   const std::function<void(const std::string&)>& appendRow,
                   std::int16_t& defaultRow);

// The launch-entry keys of a configuration, in file order.
TStringList ListLaunchEntries(const TIniFile& ini, const std::string& configuration);

bool ReadSwapMouse(const TIniFile& ini, const std::string& configuration);

// The count the window runs, from Countdown; none where it is outside 0 to
// 65535, where the window shows "Range check error." and starts nothing.
inline std::optional<std::uint16_t> CountdownSeconds(std::int32_t countdown) {
  if (countdown < 0 || countdown > 65535) return std::nullopt;
  return static_cast<std::uint16_t>(countdown);
}

// What a count that runs out starts, as the window would have it: Default,
// or with RememberLast the kept last choice while it is still a row. `rows`
// is set to how many rows the window would have.
std::string SelectedWhenTheCountEnds(const TIniFile& ini, LastChoice& last, std::size_t& rows);

}  // namespace vorl
