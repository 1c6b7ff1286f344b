#pragma once
// The mouse-button setting goes where the desktop keeps it: GNOME (and the
// desktops built on its settings) in its left-handed key, KWin on Plasma's
// Wayland session through its input devices, sway through its IPC, any other
// X11 session in the server's pointer map. Other Wayland desktops offer none.
#include <string>

#include "platform/session/session_type.h"

namespace vorl {

enum class MouseRoute { GnomeSetting, KWin, Sway, X11PointerMap, None };

// By XDG_CURRENT_DESKTOP (a colon-separated list) and the session's type.
MouseRoute ChooseMouseRoute(const EnvLookup& env);
// For reports: how the setting is applied on that route.
std::string DescribeMouseRoute(MouseRoute route);

// Each false when the desktop could not be reached or refused.
bool SetGnomeLeftHanded(bool swap);
bool HasGnomeMouseSettings();
bool SetKWinLeftHanded(bool swap);
bool SetSwayLeftHanded(bool swap);

}  // namespace vorl
