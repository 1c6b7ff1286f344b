#pragma once
// The session the chooser runs in: the desktops it names, its kind and the
// displays it offers, read from the login's variables by one function, once,
// and asked by every decision (conditions, the mouse route, the window
// placer, the chooser's own platform, vorlcheck).
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform_api/env_lookup.h"

namespace vorl {

enum class SessionKind { None, X11, Wayland };

struct Session {
  std::vector<std::string> desktops;  // XDG_CURRENT_DESKTOP's names, in order
  SessionKind kind = SessionKind::None;
  std::string x11Display;      // DISPLAY
  std::string waylandDisplay;  // WAYLAND_DISPLAY
  std::string swaySocket;      // SWAYSOCK: sway offers it whatever the desktop names say
  std::string i3Socket;        // I3SOCK, where the session gives i3's (else i3 names it on the root window)

  // One of the desktop names is `desktop`, in any ASCII case.
  bool Names(std::string_view desktop) const;
  bool Wayland() const { return kind == SessionKind::Wayland; }
  bool Sway() const { return !swaySocket.empty(); }
  // Plasma's Wayland session, where KWin places windows through its scripting.
  bool KWinWayland() const { return Wayland() && Names("KDE") && !Sway(); }
  // GNOME's Wayland session, where GNOME Shell places windows through our extension.
  bool GnomeWayland() const { return Wayland() && Names("GNOME") && !Sway(); }
  bool operator==(const Session&) const = default;
};

// XDG_SESSION_TYPE where it says x11 or wayland; else (unset, or "tty" as
// after startx) a Wayland display offered, then an X display.
Session ReadSession(const EnvLookup& env);

// "x11", "wayland", or empty.
const char* SessionKindName(SessionKind kind);

inline bool SameDesktopName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

inline bool Session::Names(std::string_view desktop) const {
  for (const std::string& name : desktops) {
    if (SameDesktopName(name, desktop)) return true;
  }
  return false;
}

inline Session ReadSession(const EnvLookup& env) {
  auto value = [&](const char* name) {
    const char* v = env(name);
    return std::string(v ? v : "");
  };
  Session s;
  const std::string list = value("XDG_CURRENT_DESKTOP");
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t end = std::min(list.find(':', start), list.size());
    if (end > start) s.desktops.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  s.x11Display = value("DISPLAY");
  s.waylandDisplay = value("WAYLAND_DISPLAY");
  s.swaySocket = value("SWAYSOCK");
  s.i3Socket = value("I3SOCK");
  const std::string type = value("XDG_SESSION_TYPE");
  s.kind = type == "x11"                  ? SessionKind::X11
           : type == "wayland"            ? SessionKind::Wayland
           : !s.waylandDisplay.empty()    ? SessionKind::Wayland
           : !s.x11Display.empty()        ? SessionKind::X11
                                          : SessionKind::None;
  return s;
}

inline const char* SessionKindName(SessionKind kind) {
  switch (kind) {
    case SessionKind::X11: return "x11";
    case SessionKind::Wayland: return "wayland";
    case SessionKind::None: break;
  }
  return "";
}

}  // namespace vorl
