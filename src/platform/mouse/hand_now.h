#pragma once
// Which hand the desktop's mouse is set for now, where the route the chooser
// takes keeps a setting that can be read: GSettings' left-handed key on
// GNOME, MATE and Cinnamon, the X server's pointer map elsewhere on X11.
#include <optional>

#include "platform_api/session.h"

namespace vorl {

// True when set left-handed; none where it cannot be told (or the X server
// does not answer within a second).
std::optional<bool> LeftHandedNow(const Session& session);

}  // namespace vorl
