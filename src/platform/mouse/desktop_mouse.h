#pragma once
// The mouse-button setting goes where the desktop keeps it, so that its own
// settings show it and its daemon applies it to every device, a touchpad and
// a mouse plugged in later included: GNOME (and the desktops built on its
// settings), MATE and Cinnamon in their left-handed keys, Xfce in xfconf's
// pointers channel, LXQt in its session.conf, LXDE in lxsession's desktop.conf, Plasma in its kcminputrc (and
// on Wayland KWin's input devices now), sway through its IPC, any other X11
// session in the server's pointer map. Other Wayland desktops offer none.
#include <string>
#include <vector>

#include "platform_api/session.h"

namespace vorl {

enum class MouseRoute {
  GnomeSetting,
  MateSetting,
  CinnamonSetting,
  Xfconf,
  LxqtSession,  // its session.conf, and the X server's pointer map for now
  LxdeSession,  // lxsession's desktop.conf, and the X server's pointer map for now
  KWin,         // its input devices now, and Plasma's kcminputrc for its next start
  PlasmaX11,    // Plasma's kcminputrc, and the X server's pointer map for now
  Sway,
  X11PointerMap,
  None
};

// By XDG_CURRENT_DESKTOP (a colon-separated list), SWAYSOCK and the session's type.
MouseRoute ChooseMouseRoute(const Session& session);
// For reports: how the setting is applied on that route, in the desktop's words.
std::string DescribeMouseRoute(MouseRoute route);
// Why the desktop's way cannot be taken in this session.
enum class MouseFallback { None, NoSchema, NoXfconfd, NoPointerDevice };
// The desktop's route and the one a start takes: where the desktop's way
// cannot be taken here (no schema, no xfconfd, no pointer device), the
// pointer map on X11; on Wayland nothing is set.
struct MouseRouteHere {
  MouseRoute chosen = MouseRoute::None;
  MouseFallback fallback = MouseFallback::None;
  MouseRoute taken = MouseRoute::None;
};
MouseRouteHere FindMouseRouteHere(const Session& session);
// For reports: a fallback's reason, in words.
const char* DescribeMouseFallback(MouseFallback fallback);
// The route a start would take here now.
inline MouseRoute MouseRouteTakenHere(const Session& session) { return FindMouseRouteHere(session).taken; }
// For the start record: a short, stable name.
const char* MouseRouteName(MouseRoute route);

// The GSettings schema holding a route's left-handed key; null for routes
// that have none.
const char* LeftHandedSchema(MouseRoute route);
// Whether `schema` is installed.
bool HasSettingsSchema(const char* schema);

// How a desktop took the setting: set, refused (or not there), or no
// answer within the limit.
enum class MouseSet { Set, Failed, NoAnswer };

// False when the desktop's settings could not be written.
bool SetLeftHandedKey(const char* schema, bool swap);
MouseSet SetXfconfRightHanded(bool swap);
struct PointerDevice;
// The devices set are added to `set`, as KWin names them.
MouseSet SetKWinLeftHanded(bool swap, std::vector<PointerDevice>* set = nullptr);
MouseSet SetSwayLeftHanded(bool swap);

// Whether an xfconfd answers on the session bus, or would be started by it.
bool XfconfAvailable();
// The names xfsettingsd keys a pointer device by in the pointers channel.
std::string XfconfDeviceName(const std::string& xinputName);

}  // namespace vorl
