#include "app/window_route.h"

#include <cstring>

namespace vorl {

std::optional<std::string> ChooserPlatform(const EnvLookup& env) {
  auto set = [&](const char* name) {
    const char* value = env(name);
    return value && *value;
  };
  if (set("QT_QPA_PLATFORM")) return std::nullopt;  // the user's choice
  const char* type = env("XDG_SESSION_TYPE");
  bool wayland = set("WAYLAND_DISPLAY") || (type && std::strcmp(type, "wayland") == 0);
  if (!wayland || !set("DISPLAY")) return std::nullopt;
  return "xcb;wayland";
}

}  // namespace vorl
