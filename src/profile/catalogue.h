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

// The window's list as it opens: its rows, the one highlighted, and what a
// count that runs out starts: Default, or with RememberLast the kept last
// choice while it is still a row.
struct ListAtStart {
  std::string common, defaultName;
  std::vector<std::string> rows;
  std::optional<std::int16_t> defaultRow;  // none where Default names no row
  std::int16_t highlighted = 0;
  std::string selected;
  std::optional<std::string> kept;  // the last choice, read only with RememberLast
  bool keptTaken = false;           // whether it is a row, and so selected
};
ListAtStart ReadListAtStart(const TIniFile& ini, LastChoice& last);

// Each configuration a start can choose, once, in the order a user meets
// them: the rows (a double click, Enter; a kept last choice is one of them),
// then Default where it is no row, as the count's end starts it all the same.
std::vector<std::string> ChoosableAtStart(const ListAtStart& list);

}  // namespace vorl
