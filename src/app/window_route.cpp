/*
 * Yields a platform list only when the environment names none and a Wayland session has an X
 * display.
 */
#include "app/window_route.h"

namespace vorl {

std::optional<std::string> ChooserQpaPlatform(const Session& session, const char* qpaPlatform) {
  if (qpaPlatform && *qpaPlatform) return std::nullopt;  // the user's choice
  if (!session.Wayland() || session.x11Display.empty()) return std::nullopt;
  return "xcb;wayland";
}

}  // namespace vorl
