// The mouse-button assignment against a real X server.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <thread>

#include "platform/mouse/real_mouse_buttons.h"
#include "support/eventually.h"
#include "support/process.h"
#include "support/temp_dir.h"
#include "support/xvfb.h"

namespace vorl {
namespace {

class MouseOnX11 : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.ok()) << "Xvfb did not start";
    setenv("DISPLAY", server_.display().c_str(), 1);
    unsetenv("XDG_SESSION_TYPE");
    conn_ = xcb_connect(server_.display().c_str(), nullptr);
    ASSERT_FALSE(xcb_connection_has_error(conn_));
  }
  void TearDown() override { if (conn_) xcb_disconnect(conn_); }

  std::vector<int> Map() {
    auto* reply = xcb_get_pointer_mapping_reply(conn_, xcb_get_pointer_mapping(conn_), nullptr);
    const uint8_t* m = xcb_get_pointer_mapping_map(reply);
    std::vector<int> map(m, m + xcb_get_pointer_mapping_map_length(reply));
    free(reply);
    return map;
  }
  void SetMap(std::vector<uint8_t> map) {
    free(xcb_set_pointer_mapping_reply(
        conn_, xcb_set_pointer_mapping(conn_, static_cast<uint8_t>(map.size()), map.data()), nullptr));
  }
  void Button(uint8_t type, uint8_t button) {
    xcb_test_fake_input(conn_, type, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_aux_sync();
  }
  void xcb_aux_sync() { free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr)); }

  test::Xvfb server_;
  xcb_connection_t* conn_ = nullptr;
};

TEST_F(MouseOnX11, SwapsAndRestoresButtonsOneAndThreeOnly) {
  std::vector<int> start = Map();
  ASSERT_GE(start.size(), 5u);
  // Another program's mapping of the wheel buttons must survive.
  std::vector<uint8_t> custom(start.begin(), start.end());
  std::swap(custom[3], custom[4]);
  SetMap(custom);

  RealMouseButtons mouse;
  mouse.SwapMouseButton(true);
  std::vector<int> swapped = Map();
  EXPECT_EQ(swapped[0], 3);
  EXPECT_EQ(swapped[1], 2);
  EXPECT_EQ(swapped[2], 1);
  EXPECT_EQ(swapped[3], custom[3]);
  EXPECT_EQ(swapped[4], custom[4]);

  mouse.SwapMouseButton(false);
  std::vector<int> normal = Map();
  EXPECT_EQ(normal[0], 1);
  EXPECT_EQ(normal[2], 3);
  EXPECT_EQ(normal[3], custom[3]);
}

TEST_F(MouseOnX11, WhileAButtonIsHeldItWaitsThenApplies) {
  Button(XCB_BUTTON_PRESS, 1);
  // Busy while held: a short limit gives up and changes nothing.
  EXPECT_EQ(SetX11ButtonsSwapped(true, std::chrono::milliseconds(10), std::chrono::milliseconds(30)),
            PointerMap::Busy);
  EXPECT_EQ(Map()[0], 1);
  std::thread release([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    xcb_connection_t* other = xcb_connect(server_.display().c_str(), nullptr);
    xcb_test_fake_input(other, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));
    xcb_disconnect(other);
  });
  EXPECT_EQ(SetX11ButtonsSwapped(true), PointerMap::Set);
  release.join();
  EXPECT_EQ(Map()[0], 3);
}

// The second click of a double click held on: the chooser does not wait, and
// the map is set by the helper that outlives it, once the button is let go.
TEST_F(MouseOnX11, AButtonHeldPastTheChoosersEndIsFinishedByTheHelper) {
  Button(XCB_BUTTON_PRESS, 1);
  auto began = std::chrono::steady_clock::now();
  {
    RealMouseButtons mouse(VORL_BUTTONS_HELPER);
    mouse.SwapMouseButton(true);
  }  // the chooser's part ends here
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(2));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(Map()[0], 1);
  Button(XCB_BUTTON_RELEASE, 1);
  EXPECT_TRUE(test::Eventually([&] { return Map()[0] == 3; }, 5000));
  while (waitpid(-1, nullptr, WNOHANG) > 0) {}
}

// The helper that waits for a held button: it gives up after its limit and
// says so, the map left as it was; and it ends at once when the X server goes.
TEST_F(MouseOnX11, TheHelperGivesUpOnAButtonHeldTooLongAndSaysSo) {
  Button(XCB_BUTTON_PRESS, 1);
  test::TempDir dir;
  const auto said = dir.path() / "said.txt";
  const auto began = std::chrono::steady_clock::now();
  pid_t helper = test::StartProgram({VORL_BUTTONS_HELPER, "swapped"}, said);
  EXPECT_EQ(test::WaitForEnd(helper, std::chrono::seconds(20)), 1);
  const auto took = std::chrono::steady_clock::now() - began;
  // It gives up when its next look would come after the limit.
  EXPECT_GE(took, kHeldButtonLimit - std::chrono::seconds(1));
  EXPECT_LT(took, kHeldButtonLimit + std::chrono::seconds(3));
  EXPECT_EQ(test::ReadFile(said),
            "vorlboot-buttons: a mouse button was held for 10 s; the buttons were left as they were\n");
  EXPECT_EQ(Map()[0], 1);
  Button(XCB_BUTTON_RELEASE, 1);
}

TEST_F(MouseOnX11, TheHelperEndsWhenTheXServerGoes) {
  Button(XCB_BUTTON_PRESS, 1);
  test::TempDir dir;
  const auto said = dir.path() / "said.txt";
  pid_t helper = test::StartProgram({VORL_BUTTONS_HELPER, "swapped"}, said);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  xcb_disconnect(conn_);
  conn_ = nullptr;
  server_.Kill();
  const auto gone = std::chrono::steady_clock::now();
  EXPECT_EQ(test::WaitForEnd(helper, std::chrono::seconds(10)), 1);
  EXPECT_LT(std::chrono::steady_clock::now() - gone, std::chrono::seconds(2));
  EXPECT_EQ(test::ReadFile(said), "vorlboot-buttons: the X server's pointer map could not be set\n");
}

TEST(MouseWithoutDisplay, DoesNothingAndDoesNotFail) {
  unsetenv("DISPLAY");
  unsetenv("XDG_SESSION_TYPE");
  RealMouseButtons().SwapMouseButton(true);
  EXPECT_EQ(SetX11ButtonsSwapped(true), PointerMap::Failed);
}

}  // namespace
}  // namespace vorl
