// The desktops' mouse routes, one row each: which desktop names it, in which
// sessions, the name the record gives it, the settings schema it writes and
// how a report words it. How each is set is RealMouseButtons' part.
#include <glib.h>

#include <string>
#include <string_view>

#include "platform/mouse/desktop_mouse.h"

namespace vorl {
namespace {

enum class Sessions { Any, X11Only, WaylandOnly };

struct MouseRouteRow {
  MouseRoute route;
  const char* desktops[4];  // names in XDG_CURRENT_DESKTOP; the first empty ends them
  Sessions sessions;
  const char* name;    // in the start record
  const char* schema;  // GSettings schema of its left-handed key, or null
  const char* words;   // how it is set, for reports
};

constexpr MouseRouteRow kRoutes[] = {
    {MouseRoute::GnomeSetting, {"GNOME", "Unity", "Budgie", "Pantheon"}, Sessions::Any, "gnome-setting",
     "org.gnome.desktop.peripherals.mouse", "GNOME's left-handed setting (org.gnome.desktop.peripherals.mouse)"},
    {MouseRoute::CinnamonSetting, {"X-Cinnamon"}, Sessions::Any, "cinnamon-setting",
     "org.cinnamon.desktop.peripherals.mouse",
     "Cinnamon's mouse setting (org.cinnamon.desktop.peripherals.mouse left-handed)"},
    // These run on X11 only here; on Wayland they offer no setting of ours.
    {MouseRoute::MateSetting, {"MATE"}, Sessions::X11Only, "mate-setting", "org.mate.peripherals-mouse",
     "MATE's mouse setting (org.mate.peripherals-mouse left-handed)"},
    {MouseRoute::Xfconf, {"XFCE"}, Sessions::X11Only, "xfconf", nullptr, "Xfce's mouse setting (xfconf pointers)"},
    {MouseRoute::LxqtSession, {"LXQt"}, Sessions::X11Only, "lxqt-session", nullptr,
     "LXQt's mouse setting (session.conf [Mouse] left_handed, applied at LXQt's next start) "
     "and the X server's pointer map now"},
    {MouseRoute::LxdeSession, {"LXDE"}, Sessions::X11Only, "lxde-session", nullptr,
     "LXDE's mouse setting (desktop.conf [Mouse] LeftHanded, applied at LXDE's next start) "
     "and the X server's pointer map now"},
    {MouseRoute::KWin, {"KDE"}, Sessions::WaylandOnly, "kwin", nullptr,
     "KWin's input devices (leftHanded of each pointer), kept in Plasma's kcminputrc for the next login"},
    {MouseRoute::PlasmaX11, {"KDE"}, Sessions::X11Only, "plasma-x11", nullptr,
     "Plasma's mouse setting (kcminputrc [Mouse] XLbInptLeftHanded, applied at Plasma's next start) and the "
     "X server's pointer map now"},
    {MouseRoute::Sway, {"sway"}, Sessions::Any, "sway", nullptr, "sway's IPC (input type:pointer left_handed)"},
    // Where no desktop is named.
    {MouseRoute::X11PointerMap, {}, Sessions::X11Only, "pointer-map", nullptr,
     "the X server's pointer map (buttons 1 and 3)"},
    {MouseRoute::None, {}, Sessions::WaylandOnly, "none", nullptr,
     "nothing: this Wayland desktop offers no way to set it, so SwapMouse has no effect here"},
};

const MouseRouteRow& RowOf(MouseRoute route) {
  for (const MouseRouteRow& row : kRoutes) {
    if (row.route == route) return row;
  }
  return kRoutes[std::size(kRoutes) - 1];
}

bool Fits(Sessions sessions, bool wayland) {
  return sessions == Sessions::Any || (sessions == Sessions::WaylandOnly) == wayland;
}

bool Names(const MouseRouteRow& row, std::string_view desktop) {
  for (const char* name : row.desktops) {
    if (name && SameDesktopName(desktop, name)) return true;
  }
  return false;
}

}  // namespace

MouseRoute ChooseMouseRoute(const Session& session) {
  const bool wayland = session.Wayland();
  // The first desktop of the list that has a row decides; a desktop with no
  // route in this kind of session sets nothing.
  for (const std::string& desktop : session.desktops) {
    bool named = false;
    for (const MouseRouteRow& row : kRoutes) {
      if (!Names(row, desktop)) continue;
      named = true;
      if (Fits(row.sessions, wayland)) return row.route;
    }
    if (named) return MouseRoute::None;
  }
  // Debian's sway session names no desktop, but sway always offers its IPC.
  if (session.Sway()) return MouseRoute::Sway;
  return wayland ? MouseRoute::None : MouseRoute::X11PointerMap;
}

std::string DescribeMouseRoute(MouseRoute route) { return RowOf(route).words; }

const char* MouseRouteName(MouseRoute route) { return RowOf(route).name; }

const char* LeftHandedSchema(MouseRoute route) { return RowOf(route).schema; }

}  // namespace vorl
