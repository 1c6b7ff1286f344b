#pragma once
#include <cstring>

#include "platform_api/env_lookup.h"

namespace vorl {

// XDG_SESSION_TYPE is wayland, or a Wayland display is offered.
inline bool IsWaylandSession(const EnvLookup& env) {
  const char* type = env("XDG_SESSION_TYPE");
  const char* waylandDisplay = env("WAYLAND_DISPLAY");
  return (type && std::strcmp(type, "wayland") == 0) || (waylandDisplay && *waylandDisplay);
}

}  // namespace vorl
