// Where the mouse-button setting goes, by the desktop and the session type.
#include <gtest/gtest.h>

#include <map>

#include "platform/mouse/desktop_mouse.h"

namespace vorl {
namespace {

// The environment is a plain map, so a case sees just the variables it lists. The name becomes
// part of the test's name, so it must be unique and hold no spaces or punctuation.
struct MouseRouteCase {
  const char* name;
  std::map<std::string, std::string> env;
  MouseRoute route;
};
void PrintTo(const MouseRouteCase& c, std::ostream* os) { *os << c.name; }

class MouseRoutes : public testing::TestWithParam<MouseRouteCase> {};

TEST_P(MouseRoutes, ByDesktopAndSession) {
  const MouseRouteCase& c = GetParam();
  // Answers as getenv does: nullptr for a variable that is not set. The pointer is into the case's
  // own map, which outlives the call.
  auto env = [&](const char* name) -> const char* {
    auto it = c.env.find(name);
    return it == c.env.end() ? nullptr : it->second.c_str();
  };
  EXPECT_EQ(ChooseMouseRoute(env), c.route);
}

// The desktop variable may be a colon-separated list, as in "ubuntu:GNOME", and "unity" in lower
// case counts too. GNOME gets the same route on X11 and Wayland, while KDE gets KWin on Wayland
// and the pointer map on X11. Some cases leave XDG_SESSION_TYPE out and have WAYLAND_DISPLAY or
// DISPLAY at most.
INSTANTIATE_TEST_SUITE_P(Cases, MouseRoutes, testing::Values(
    MouseRouteCase{"GnomeOnX11", {{"XDG_CURRENT_DESKTOP", "GNOME"}, {"XDG_SESSION_TYPE", "x11"}}, MouseRoute::GnomeSetting},
    MouseRouteCase{"GnomeOnWayland", {{"XDG_CURRENT_DESKTOP", "GNOME"}, {"XDG_SESSION_TYPE", "wayland"}}, MouseRoute::GnomeSetting},
    MouseRouteCase{"UbuntusList", {{"XDG_CURRENT_DESKTOP", "ubuntu:GNOME"}, {"WAYLAND_DISPLAY", "wayland-0"}}, MouseRoute::GnomeSetting},
    MouseRouteCase{"Budgie", {{"XDG_CURRENT_DESKTOP", "Budgie:GNOME"}}, MouseRoute::GnomeSetting},
    MouseRouteCase{"Pantheon", {{"XDG_CURRENT_DESKTOP", "Pantheon"}}, MouseRoute::GnomeSetting},
    MouseRouteCase{"UnityLowerCase", {{"XDG_CURRENT_DESKTOP", "unity"}}, MouseRoute::GnomeSetting},
    MouseRouteCase{"PlasmaOnWayland", {{"XDG_CURRENT_DESKTOP", "KDE"}, {"XDG_SESSION_TYPE", "wayland"}}, MouseRoute::KWin},
    MouseRouteCase{"PlasmaOnX11", {{"XDG_CURRENT_DESKTOP", "KDE"}, {"XDG_SESSION_TYPE", "x11"}}, MouseRoute::X11PointerMap},
    MouseRouteCase{"Sway", {{"XDG_CURRENT_DESKTOP", "sway"}, {"WAYLAND_DISPLAY", "wayland-1"}}, MouseRoute::Sway},
    MouseRouteCase{"XfceOnX11", {{"XDG_CURRENT_DESKTOP", "XFCE"}, {"XDG_SESSION_TYPE", "x11"}}, MouseRoute::X11PointerMap},
    MouseRouteCase{"NoDesktopOnX11", {{"DISPLAY", ":0"}}, MouseRoute::X11PointerMap},
    MouseRouteCase{"OtherWayland", {{"XDG_CURRENT_DESKTOP", "Hyprland"}, {"XDG_SESSION_TYPE", "wayland"}}, MouseRoute::None}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorl
