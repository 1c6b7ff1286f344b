// Which platform the chooser asks Qt for, by the session it finds.
#include <gtest/gtest.h>

#include <map>

#include "app/window_route.h"

namespace vorl {
namespace {

// Feeds made-up sessions through ReadSession and ChooserQpaPlatform and compares the answer with
// the platform each row expects. A row's variables sit in a map, so no case changes the
// environment of the process. In `platform`, nullopt means that nothing is asked of Qt, which is
// also the answer where the user has set QT_QPA_PLATFORM already.
struct RouteCase {
  const char* name;
  std::map<std::string, std::string> env;
  std::optional<std::string> platform;
};
void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

class Route : public testing::TestWithParam<RouteCase> {};

TEST_P(Route, ByTheSession) {
  const RouteCase& c = GetParam();
  // Answers as getenv does: nullptr for a variable that is not in the map, an empty string for one
  // set to nothing. EmptyDisplayIsNone needs that difference. The pointer leads into the case's
  // own map, which outlives the call.
  auto env = [&](const char* name) -> const char* {
    auto it = c.env.find(name);
    return it == c.env.end() ? nullptr : it->second.c_str();
  };
  EXPECT_EQ(ChooserQpaPlatform(ReadSession(env), env("QT_QPA_PLATFORM")), c.platform);
}

INSTANTIATE_TEST_SUITE_P(Cases, Route, testing::Values(
    RouteCase{"X11", {{"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "x11"}}, std::nullopt},
    RouteCase{"WaylandWithXwayland", {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":1"}}, "xcb;wayland"},
    RouteCase{"WaylandSessionTypeWithXwayland", {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":1"}}, "xcb;wayland"},
    // The session's type is what the login said, whatever other displays are offered.
    RouteCase{"X11SessionWithAWaylandDisplayToo",
              {{"XDG_SESSION_TYPE", "x11"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}, std::nullopt},
    RouteCase{"WaylandWithoutX", {{"WAYLAND_DISPLAY", "wayland-0"}}, std::nullopt},
    RouteCase{"EmptyDisplayIsNone", {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ""}}, std::nullopt},
    RouteCase{"TheUsersChoiceStands",
              {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":1"}, {"QT_QPA_PLATFORM", "wayland"}}, std::nullopt},
    RouteCase{"NoSessionAtAll", {}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorl
