#pragma once
#include <strings.h>

#include <cstring>

#include "platform_api/env_lookup.h"

namespace vorl {

// XDG_SESSION_TYPE is wayland, or a Wayland display is offered.
inline bool IsWaylandSession(const EnvLookup& env) {
  const char* type = env("XDG_SESSION_TYPE");
  const char* waylandDisplay = env("WAYLAND_DISPLAY");
  return (type && std::strcmp(type, "wayland") == 0) || (waylandDisplay && *waylandDisplay);
}

// XDG_CURRENT_DESKTOP, a colon-separated list, names `desktop` (in any case).
inline bool DesktopNamed(const EnvLookup& env, const char* desktop) {
  const char* list = env("XDG_CURRENT_DESKTOP");
  const std::size_t length = std::strlen(desktop);
  for (const char* at = list; at && *at;) {
    const char* end = std::strchr(at, ':');
    const std::size_t size = end ? static_cast<std::size_t>(end - at) : std::strlen(at);
    if (size == length && strncasecmp(at, desktop, length) == 0) return true;
    at = end ? end + 1 : nullptr;
  }
  return false;
}

// sway offers its IPC socket to every program of its session, whatever
// XDG_CURRENT_DESKTOP says (Debian's sway session names none).
inline bool IsSwaySession(const EnvLookup& env) {
  const char* socket = env("SWAYSOCK");
  return socket && *socket;
}

// Plasma's Wayland session, where KWin places windows through its scripting.
inline bool IsKWinWaylandSession(const EnvLookup& env) {
  return IsWaylandSession(env) && DesktopNamed(env, "KDE") && !IsSwaySession(env);
}

}  // namespace vorl
