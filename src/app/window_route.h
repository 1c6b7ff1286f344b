#pragma once
// Which of Qt's platforms shows the chooser. On a Wayland session the shell
// protocol never tells a client it was minimised, so where the session also
// offers an X display the window goes through Xwayland, where minimise and
// restore are seen; Qt falls back to Wayland if the X display cannot be opened.
#include <optional>
#include <string>

#include "platform_api/session.h"

namespace vorl {

// The QT_QPA_PLATFORM value to run with, or none to leave Qt's choice (and
// the environment's, `qpaPlatform`) alone.
std::optional<std::string> ChooserQpaPlatform(const Session& session, const char* qpaPlatform);

}  // namespace vorl
