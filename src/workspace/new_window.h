#pragma once
// A window sway or i3 has just made: its container and the process it
// belongs to, from a window event's JSON. sway names the pid; i3 names the X
// window alone, whose owner the X server tells.
#include <sys/types.h>

#include <optional>
#include <string_view>

namespace vorl::workspace {

struct NewWindow {
  long long container = 0;
  pid_t pid = 0;               // 0 where the event does not say (i3)
  unsigned long xWindow = 0;   // the X11 window, where the event names one
  bool operator==(const NewWindow&) const = default;
};

// None unless the event's change is "new" and its container names an id, and a pid or an X window.
std::optional<NewWindow> ParseNewWindow(std::string_view json);

}  // namespace vorl::workspace
