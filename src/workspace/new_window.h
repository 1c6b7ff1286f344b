#pragma once
// A window sway has just made: its container and the process it belongs to,
// from a window event's JSON.
#include <sys/types.h>

#include <optional>
#include <string_view>

namespace vorl::workspace {

struct NewWindow {
  long long container = 0;
  pid_t pid = 0;
  bool operator==(const NewWindow&) const = default;
};

// None unless the event's change is "new" and its container names an id and a pid.
std::optional<NewWindow> ParseNewWindow(std::string_view json);

}  // namespace vorl::workspace
