/*
 * Picks xcb with wayland after it, but only when QT_QPA_PLATFORM is unset or empty, the session is
 * Wayland and DISPLAY is set.
 */
#include "app/window_route.h"

#include "platform_api/session_type.h"

namespace vorl {

std::optional<std::string> ChooserQpaPlatform(const EnvLookup& env) {
  auto set = [&](const char* name) {
    const char* value = env(name);
    return value && *value;
  };
  if (set("QT_QPA_PLATFORM")) return std::nullopt;  // the user's choice
  if (!IsWaylandSession(env) || !set("DISPLAY")) return std::nullopt;
  return "xcb;wayland";
}

}  // namespace vorl
