#pragma once
// The X server's pointer devices, as desktops' settings daemons see them.
#include <string>
#include <vector>

namespace vorl {

// The names of the slave pointers (each mouse, touchpad, XTEST pointer) on
// $DISPLAY; none without a display or the XInput extension.
std::vector<std::string> XPointerDeviceNames();

}  // namespace vorl
