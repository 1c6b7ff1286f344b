/*
 * Feeds window-event JSON to ParseNewWindow and compares the result with the window expected, or
 * with nothing where the event must be turned down. Two full events, in sway's and i3's shapes,
 * cover the accepted paths; short hand-made ones cover the refusals. The cases share no state, so
 * their order is free.
 */
#include <gtest/gtest.h>

#include "workspace/new_window.h"

namespace vorl::workspace {
namespace {

// A window event as sway 1.7 sends it, nested objects and all.
const std::string kNew = R"({ "change": "new", "container": { "id": 12, "type": "con", "orientation": "none",
  "percent": null, "urgent": false, "marks": [ ], "focused": false, "layout": "none",
  "rect": { "x": 0, "y": 0, "width": 0, "height": 0 }, "name": "a \"quoted\" { id: 99 }", "nodes": [ ],
  "floating_nodes": [ ], "inhibit_idle": false, "idle_inhibitors": { "user": "none", "application": "none" },
  "pid": 4711, "app_id": "org.freedesktop.weston.wayland-terminal", "visible": false, "shell": "xdg_shell" } })";

// As i3 4.22 sends it: the X window, and no pid.
const std::string kNewOnI3 = R"({"change":"new","container":{"id":94564375992864,"type":"con","scratchpad_state":"none",
  "rect":{"x":0,"y":0,"width":1024,"height":748},"name":"xterm","window":8388620,"window_type":"unknown",
  "window_properties":{"class":"XTerm","instance":"xterm","title":"xterm","transient_for":null},"nodes":[],
  "floating_nodes":[],"swallows":[]}})";

struct EventCase {
  const char* name;
  std::string json;
  // nullopt where the event must yield no window. A pid of 0 goes with an event that names none,
  // as i3's does.
  std::optional<NewWindow> expected;
};
// gtest finds this by argument-dependent lookup, so it stays in EventCase's namespace; a failure
// then shows the case's name.
void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }

class WindowEvents : public testing::TestWithParam<EventCase> {};

TEST_P(WindowEvents, Parse) { EXPECT_EQ(ParseNewWindow(GetParam().json), GetParam().expected); }

// In kNew the quoted title holds braces and "id: 99", yet 12 must come out. 4294967296 is 2^32,
// one past a 32-bit window id, and 41111111111111111111 overflows even 64 bits. The names become
// test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, WindowEvents, testing::Values(
    EventCase{"New", kNew, NewWindow{12, 4711}},
    EventCase{"NewOnI3", kNewOnI3, NewWindow{94564375992864, 0, 8388620}},
    EventCase{"WindowBeyondX", R"({"change":"new","container":{"id":3,"window":4294967296}})", std::nullopt},
    EventCase{"Focus", R"({"change": "focus", "container": {"id": 12, "pid": 4711}})", std::nullopt},
    EventCase{"PidOnlyInsideANestedObject", R"({"change":"new","container":{"id":3,"rect":{"pid":5}}})", std::nullopt},
    EventCase{"NoPid", R"({"change":"new","container":{"id":3}})", std::nullopt},
    EventCase{"BadNumbers", R"({"change":"new","container":{"id":"x","pid":-1}})", std::nullopt},
    EventCase{"PidBeyondAnyProcess", R"({"change":"new","container":{"id":3,"pid":41111111111111111111}})", std::nullopt},
    EventCase{"Truncated", R"({"change":"new","container":{"id":3,"pi)", std::nullopt},
    EventCase{"NotJson", "i3-ipc", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorl::workspace
