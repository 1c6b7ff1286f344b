// Which placer the plan picks for a session: i3 is asked only on an X11
// session, where it wins over the X11 helper; sway wins wherever it is.
#include <gtest/gtest.h>

#include <map>

#include "platform/shell/window_placer.h"

namespace vorl {
namespace {

// One session and what is expected of it: i3Answers is what the test's i3 query returns if it is
// called, i3Asked whether it is to be called at all.
struct PlacerCase {
  const char* name;
  std::map<std::string, std::string> env;
  bool i3Answers;
  WindowPlacer placer;
  bool i3Asked;
};
void PrintTo(const PlacerCase& c, std::ostream* os) { *os << c.name; }

class Placers : public testing::TestWithParam<PlacerCase> {};

TEST_P(Placers, BySession) {
  const PlacerCase& c = GetParam();
  // Like getenv, null for a variable the case leaves out; the pointer is into the case's own map,
  // which outlives the call.
  auto env = [&](const char* name) -> const char* {
    auto it = c.env.find(name);
    return it == c.env.end() ? nullptr : it->second.c_str();
  };
  bool asked = false;
  // The first two queries answer the same in every case, so only the environment and i3's answer
  // tell the cases apart.
  const WindowPlacer placer = WindowPlacerHere(
      ReadSession(env), [] { return false; }, [] { return GnomeExtension::Absent; },
      [&] {
        asked = true;
        return c.i3Answers;
      });
  EXPECT_EQ(placer, c.placer);
  // A needless query fails even when the placer is right: XwaylandOfAnotherCompositor has an i3
  // that would answer, yet asked must stay false.
  EXPECT_EQ(asked, c.i3Asked);
}

// The case names become test names, so they must be unique and without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, Placers, testing::Values(
    PlacerCase{"I3OnX11", {{"XDG_SESSION_TYPE", "x11"}, {"DISPLAY", ":5"}}, true, WindowPlacer::I3, true},
    PlacerCase{"AnotherWindowManager", {{"XDG_SESSION_TYPE", "x11"}, {"DISPLAY", ":5"}}, false, WindowPlacer::X11, true},
    PlacerCase{"StartxWithoutASessionType", {{"DISPLAY", ":5"}}, true, WindowPlacer::I3, true},
    PlacerCase{"SwayWhoseI3SockIsItsOwn", {{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-1"},
                {"DISPLAY", ":5"}, {"SWAYSOCK", "/run/sway"}, {"I3SOCK", "/run/sway"}}, true, WindowPlacer::Sway, false},
    PlacerCase{"XwaylandOfAnotherCompositor", {{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-1"},
                {"DISPLAY", ":5"}}, true, WindowPlacer::Xwayland, false},
    PlacerCase{"NoDisplay", {}, true, WindowPlacer::Nobody, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorl
