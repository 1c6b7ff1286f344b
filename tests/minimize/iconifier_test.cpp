// The minimise helper's logic against a real X server, with the events it
// would have been sent given by the test where a test must decide their order.
#include <gtest/gtest.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

#include "minimize/iconifier.h"
#include "xcb/x_reply.h"
#include "support/eventually.h"
#include "support/process.h"
#include "support/window_manager.h"
#include "support/xvfb.h"

namespace vorl {
namespace {

// A top-level window `w` of the program's, not mapped, with the startup id "vorl-test-id".
void MakeWindowWithStartupId(test::X11Look& program, xcb_window_t w) {
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(program.get())).data;
  xcb_create_window(program.get(), XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, 100, 100, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
  const std::string id = "vorl-test-id";
  xcb_change_property(program.get(), XCB_PROP_MODE_REPLACE, w, program.Atom("_NET_STARTUP_ID"),
                      program.Atom("UTF8_STRING"), 8, id.size(), id.data());
  xcb_flush(program.get());
}

// An id seen once for a window that was gone by then (the helper missed its
// end) is given out again by the server: the new window under it is a new
// window, marked like any other.
TEST(Iconifier, AWindowIdSeenBeforeIsANewWindowWhenCreatedAgain) {
  test::Xvfb server;
  ASSERT_TRUE(server.ok());
  XConnection helperSide(server.display().c_str());
  minimize::Iconifier iconifier(helperSide);
  iconifier.AddTarget(getpid(), "vorl-test-id", std::chrono::seconds(10));

  test::X11Look program(server.display());
  const xcb_window_t w = xcb_generate_id(program.get());
  // The id, known while no window bears it: passed over for good, as a
  // window that could not be read is.
  xcb_create_notify_event_t seen{};
  seen.response_type = XCB_CREATE_NOTIFY;
  seen.parent = helperSide.root();
  seen.window = w;
  iconifier.Handle(reinterpret_cast<const xcb_generic_event_t*>(&seen));
  MakeWindowWithStartupId(program, w);

  auto markedIconic = [&] {
    while (xcb_generic_event_t* e = xcb_poll_for_event(helperSide.get())) {
      iconifier.Handle(e);
      free(e);
    }
    auto hints = program.Values(w, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS);
    return hints.size() >= 3 && (hints[0] & 2) && hints[2] == 3;
  };
  EXPECT_TRUE(test::Eventually(markedIconic, 5000)) << "the new window under an old id was not marked";
}

// The program made its window after the helper began to watch the screen
// but before the helper heard of the program: the helper finds the window
// when it first looks, and reads of its making only after. Once managed, the
// window keeps the program's own hints, not the helper's mark, so that a
// later map of its own (from a tray) shows it.
TEST(Iconifier, AWindowFoundBeforeItsMakingIsReadKeepsTheProgramsOwnHints) {
  test::Xvfb server;
  ASSERT_TRUE(server.ok());
  test::WindowManager wm(server.display());
  ASSERT_TRUE(wm.ok());
  XConnection helperSide(server.display().c_str());
  minimize::Iconifier iconifier(helperSide);
  test::X11Look program(server.display());
  const xcb_window_t w = xcb_generate_id(program.get());
  MakeWindowWithStartupId(program, w);
  ASSERT_TRUE(program.Attributes(w).has_value());  // made, by the time the helper looks
  iconifier.AddTarget(getpid(), "vorl-test-id", std::chrono::seconds(10));
  auto hints = [&] { return program.Values(w, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS); };
  ASSERT_TRUE(test::Eventually([&] { return hints().size() >= 3 && hints()[2] == 3; }, 2000)) << "not marked iconic";
  auto handle = [&] {
    while (xcb_generic_event_t* e = xcb_poll_for_event(helperSide.get())) {
      iconifier.Handle(e);
      free(e);
    }
    iconifier.Tick();
  };
  handle();
  xcb_map_window(program.get(), w);
  xcb_flush(program.get());
  test::X11Look look(server.display());
  ASSERT_TRUE(test::Eventually([&] {
    handle();
    return look.State(w) == 3;
  }, 5000)) << "not managed iconic";
  EXPECT_TRUE(test::Eventually([&] {
    handle();
    auto now = hints();
    return now.empty() || !(now[0] & 2);
  }, 2000)) << "the helper's mark was left as the program's own initial state";
}

// A window manager that now and then passes over a request to iconify, as
// marco does: played by the test, which no real manager does on demand. The
// request is asked again within a frame or so, not after the helper's
// spacing; and where every request is passed over they do not storm. A
// dialog the program shows while its window is still shown goes iconic once
// the window is.
TEST(Iconifier, ARequestPassedOverIsAskedAgainSoonAndRequestsNeverStorm) {
  test::Xvfb server;
  ASSERT_TRUE(server.ok());
  test::X11Look manager(server.display());
  const std::uint32_t redirect = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  ASSERT_FALSE(OwnReply(xcb_request_check(
      manager.get(), xcb_change_window_attributes_checked(manager.get(), manager.root(), XCB_CW_EVENT_MASK, &redirect))));
  const xcb_atom_t wmState = manager.Atom("WM_STATE"), changeState = manager.Atom("WM_CHANGE_STATE");
  auto setState = [&](xcb_window_t w, std::uint32_t state) {
    const std::uint32_t value[2] = {state, 0};
    xcb_change_property(manager.get(), XCB_PROP_MODE_REPLACE, w, wmState, wmState, 32, 2, value);
  };

  enum class Case { SecondHonoured, NoneHonoured, WithADialog };
  for (const Case c : {Case::SecondHonoured, Case::NoneHonoured, Case::WithADialog}) {
    const bool honourSecond = c == Case::SecondHonoured;
    SCOPED_TRACE(c == Case::SecondHonoured ? "the second request honoured"
                 : c == Case::NoneHonoured ? "every request passed over"
                                           : "a dialog shown with the window");
    XConnection helperSide(server.display().c_str());
    minimize::Iconifier iconifier(helperSide);
    iconifier.AddTarget(getpid(), "vorl-test-id", std::chrono::seconds(10));
    test::X11Look program(server.display());
    const xcb_window_t w = xcb_generate_id(program.get());
    MakeWindowWithStartupId(program, w);
    xcb_map_window(program.get(), w);
    xcb_window_t dialog = 0;
    if (c == Case::WithADialog) {
      dialog = xcb_generate_id(program.get());
      xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(program.get())).data;
      xcb_create_window(program.get(), XCB_COPY_FROM_PARENT, dialog, screen->root, 0, 0, 50, 50, 0,
                        XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
      xcb_change_property(program.get(), XCB_PROP_MODE_REPLACE, dialog, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW,
                          32, 1, &w);
      xcb_map_window(program.get(), dialog);
    }
    xcb_flush(program.get());

    std::vector<std::chrono::steady_clock::time_point> requests;
    auto run = [&](std::chrono::milliseconds span) {
      const auto end = std::chrono::steady_clock::now() + span;
      while (std::chrono::steady_clock::now() < end) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(helperSide.get())) {
          iconifier.Handle(e);
          free(e);
        }
        iconifier.Tick();
        while (xcb_generic_event_t* e = xcb_poll_for_event(manager.get())) {
          const int type = e->response_type & 0x7f;
          if (type == XCB_MAP_REQUEST) {
            // Shown as asked, whatever the program's initial state.
            const xcb_window_t asked = reinterpret_cast<xcb_map_request_event_t*>(e)->window;
            setState(asked, 1);
            xcb_map_window(manager.get(), asked);
          } else if (type == XCB_CLIENT_MESSAGE) {
            auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
            if (m->type == changeState && m->data.data32[0] == 3 && m->window == dialog) {
              xcb_unmap_window(manager.get(), dialog);
              setState(dialog, 3);
            } else if (m->type == changeState && m->data.data32[0] == 3) {
              requests.push_back(std::chrono::steady_clock::now());
              if ((honourSecond && requests.size() == 2) || c == Case::WithADialog) {
                xcb_unmap_window(manager.get(), m->window);
                setState(m->window, 3);
              }
            }
          }
          free(e);
          xcb_flush(manager.get());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    };
    run(c == Case::NoneHonoured ? std::chrono::milliseconds(1500) : std::chrono::milliseconds(600));
    if (c == Case::WithADialog) {
      EXPECT_EQ(manager.State(w), 3);
      EXPECT_EQ(manager.State(dialog), 3) << "the dialog was left on screen";
      xcb_destroy_window(program.get(), dialog);
    } else if (honourSecond) {
      ASSERT_GE(requests.size(), 2u);
      EXPECT_EQ(manager.State(w), 3);
      // The spacing between requests that are not told of anything is 150 ms.
      EXPECT_LT(requests[1] - requests[0], std::chrono::milliseconds(100));
      EXPECT_EQ(requests.size(), 2u);
    } else {
      ASSERT_GE(requests.size(), 2u);
      // A few at once a while, then the spacing: nowhere near one a tick.
      EXPECT_LE(requests.size(), 60u);
    }
    xcb_destroy_window(program.get(), w);
    xcb_flush(program.get());
  }
}

// A window marked before it maps, for a workspace that is not shown: the
// manager frames it there and may neither map it nor give it a WM_STATE
// (openbox), yet it has come, and the entry waiting for it must hear so.
class OnAWorkspaceNotShown : public testing::TestWithParam<test::WindowManager::Kind> {};

TEST_P(OnAWorkspaceNotShown, AWindowMarkedBeforeItMapsIsToldAsShown) {
  test::Xvfb server;
  ASSERT_TRUE(server.ok());
  test::WindowManager wm(server.display(), GetParam());
  ASSERT_TRUE(wm.ok());
  setenv("DISPLAY", server.display().c_str(), 1);
  ASSERT_EQ(test::RunTool({"wmctrl", "-n", "4"}), 0);
  test::X11Look program(server.display());
  ASSERT_TRUE(test::Eventually([&] {
    auto n = program.Values(program.root(), program.Atom("_NET_NUMBER_OF_DESKTOPS"), XCB_ATOM_CARDINAL);
    return !n.empty() && n.front() == 4;
  }));

  XConnection helperSide(server.display().c_str());
  std::optional<bool> told;
  minimize::Iconifier iconifier(helperSide, [&](pid_t, bool shown) { told = shown; });
  iconifier.AddTarget(getpid(), "vorl-test-id", std::chrono::seconds(20),
                      minimize::WindowAsk{false, 2, true});
  auto handle = [&] {
    while (xcb_generic_event_t* e = xcb_poll_for_event(helperSide.get())) {
      iconifier.Handle(e);
      free(e);
    }
    iconifier.Tick();
  };

  const xcb_window_t w = xcb_generate_id(program.get());
  MakeWindowWithStartupId(program, w);
  // Seen and placed before it maps.
  ASSERT_TRUE(test::Eventually([&] {
    handle();
    return program.Values(w, program.Atom("_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL) == std::vector<std::uint32_t>{2};
  }, 5000));
  xcb_map_window(program.get(), w);
  xcb_flush(program.get());
  EXPECT_TRUE(test::Eventually([&] {
    handle();
    return told.has_value();
  }, 10000));
  EXPECT_EQ(told, std::optional<bool>(true));
  EXPECT_EQ(program.Values(w, program.Atom("_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL), std::vector<std::uint32_t>{2});
  EXPECT_EQ(program.Values(program.root(), program.Atom("_NET_CURRENT_DESKTOP"), XCB_ATOM_CARDINAL),
            std::vector<std::uint32_t>{0});
}

INSTANTIATE_TEST_SUITE_P(Managers, OnAWorkspaceNotShown,
                         testing::Values(test::WindowManager::Kind::Openbox, test::WindowManager::Kind::Xfwm4,
                                         test::WindowManager::Kind::Marco),
                         [](const auto& info) { return test::WindowManagerName(info.param); });

}  // namespace
}  // namespace vorl
