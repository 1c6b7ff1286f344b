/*
 * Runs FcInit on a second thread where the environment allows it, and joins that thread before
 * fonts are needed.
 */
#include "app/fonts_ahead.h"

#include <fontconfig/fontconfig.h>

#include <string_view>
#include <system_error>

namespace vorl {

bool FontsMayStartAhead(const EnvLookup& env) {
  auto set = [&](const char* name) {
    const char* value = env(name);
    return value && *value;
  };
  if (set("DESKTOP_STARTUP_ID") || set("XDG_ACTIVATION_TOKEN")) return false;
  // A named platform decides alone, whatever the display variables say; "xcb;wayland" passes too.
  if (set("QT_QPA_PLATFORM")) return std::string_view(env("QT_QPA_PLATFORM")).starts_with("xcb");
  return set("DISPLAY") && !set("WAYLAND_DISPLAY");
}

FontsAhead::FontsAhead(const EnvLookup& env) {
  if (!FontsMayStartAhead(env)) return;
  try {
    starting_ = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // No thread to be had: Qt starts it, as it would anyway.
  }
}

FontsAhead::~FontsAhead() { Finish(); }

void FontsAhead::Finish() {
  // After a join joinable() is false, so the destructor may call this again.
  if (starting_.joinable()) starting_.join();
}

}  // namespace vorl
