// The real program under Xvfb and openbox, driven by pointer and keys
// through XTest (xdotool), as a user's hand drives it: whatever is done to
// the list, the row shown highlighted when a start begins is the row that
// starts, and it starts once.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstring>
#include <sstream>
#include <thread>

#include "support/desktop_session.h"
#include "support/eventually.h"
#include "support/recorder_log.h"
#include "support/temp_dir.h"
#include "support/window_manager.h"
#include "support/chooser_desktop.h"
#include "support/xvfb.h"

namespace vorl {
namespace {

using test::Eventually;

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Return on the box, as a user presses it; the program may end meanwhile.
void Dismiss(xcb_window_t box) {
  test::RunTool({"xdotool", "windowactivate", "--sync", std::to_string(box)});
  test::RunTool({"xdotool", "key", "Return"});
}

// The chooser seen from outside: where its rows are, which one is drawn highlighted.
class Chooser {
 public:
  Chooser(xcb_connection_t* c, xcb_window_t w) : c_(c), w_(w) {
    auto* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    scale_ = g ? g->width / 366.0 : 1.0;
    free(g);
  }
  std::string Id() const { return std::to_string(w_); }
  // Client coordinates of the middle of a row's right part, where no text is.
  std::pair<int, int> Row(int row) const { return At(72 + 2 + 8 + 16 * row); }
  // Just above and just below the top edge of a row, closer than a double click's slack.
  std::pair<int, int> Above(int row) const { return At(72 + 2 + 16 * row - 2); }
  std::pair<int, int> Below(int row) const { return At(72 + 2 + 16 * row + 1); }
  std::pair<int, int> At(int designY) const {
    return {static_cast<int>((34 + 297 - 40) * scale_), static_cast<int>(designY * scale_)};
  }
  // Light pixels along the top edge of a highlighted row's right part, where
  // no text is: the dots of its focus frame.
  int FocusDots(int row) const {
    const int y0 = At(72 + 2 + 16 * row).second, y1 = At(72 + 2 + 16 * row + 3).second;
    const int x = static_cast<int>(200 * scale_), width = static_cast<int>(80 * scale_);
    auto* image = xcb_get_image_reply(
        c_, xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, w_, x, y0, width, y1 - y0, ~0u), nullptr);
    if (!image) return -1;
    const uint8_t* bgrx = xcb_get_image_data(image);
    const int pixels = xcb_get_image_data_length(image) / 4;
    int light = 0;
    for (int i = 0; i < pixels; ++i) light += bgrx[4 * i] >= 0xe0 && bgrx[4 * i + 1] >= 0xe0 && bgrx[4 * i + 2] >= 0xe0;
    free(image);
    return light;
  }
  std::pair<int, int> OffTheList() const { return {static_cast<int>(30 * scale_), static_cast<int>(300 * scale_)}; }
  // The row drawn in the selection colour, the others in the list's white;
  // -1 while the picture is not that (a box over it, or not yet redrawn).
  int HighlightedRow() const {
    int found = -1;
    for (int row = 0; row < 3; ++row) {
      auto [x, y] = Row(row);
      auto* image = xcb_get_image_reply(
          c_, xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, w_, x, y, 1, 1, ~0u), nullptr);
      if (!image) return -1;
      const uint8_t* bgr = xcb_get_image_data(image);
      bool white = bgr[0] >= 0xfc && bgr[1] >= 0xfc && bgr[2] >= 0xfc;
      bool selection = bgr[0] > bgr[2] + 0x40;
      free(image);
      if (selection && found == -1) {
        found = row;
      } else if (!white) {
        return -1;
      }
    }
    return found;
  }

 private:
  xcb_connection_t* c_;
  xcb_window_t w_;
  double scale_;
};

struct Scenario {
  const char* name;
  const char* options;  // more lines of [Options]
  // Steps: xdotool commands, with ROW0..ROW2, ABOVE1..2, BELOW1..2 and OFF
  // for places in the window and W for the window; or "minimize", "restore", "dismiss",
  // "wait-box", "no-box", "sleep MS".
  std::vector<std::string> steps;
  std::vector<std::string> started;  // the recorder's first argument of each start, in order
  int highlightedAtStart;            // the row shown when the start began
};
void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

class RealHand : public testing::TestWithParam<Scenario> {};

TEST_P(RealHand, TheRowShownIsTheRowStartedOnce) {
  const Scenario& s = GetParam();
  test::Xvfb server;
  ASSERT_TRUE(server.ok());
  test::WindowManager wm(server.display());
  ASSERT_TRUE(wm.ok());
  test::TempDir dir;
  auto record = dir.path() / "record.txt";
  const std::string rec = test::RecorderPath();
  dir.Write("config/VORL.INI",
            std::string("[Options]\nDefault=Alpha\n") + s.options +
                "[Configurations]\n1=Alpha\n2=Beta\n3=B\xfcro\n"
                "[Alpha]\nbad=Missing,\"/no/such/dir/program\"\na=A,\"" + rec + " alpha\"\n"
                "[Beta]\nbad=Missing,\"/no/such/dir/program\"\nb=B,\"" + rec + " beta\"\n"
                "[B\xfcro]\nbad=Missing,\"/no/such/dir/program\"\nc=C,\"" + rec + " buero\"\n");
  test::UseForChooser(dir, server.display());
  unsetenv("XDG_SESSION_TYPE");
  test::X11Look look(server.display());
  xcb_connection_t* c = look.get();

  pid_t program = test::StartChooser();
  ASSERT_TRUE(Eventually([&] { return look.Titled("Vorl Boot").size() == 1; }));
  Chooser chooser(c, look.Titled("Vorl Boot").front());
  ASSERT_TRUE(Eventually([&] { return chooser.HighlightedRow() == 0; }));

  // Every configuration begins with a missing program, so that each start
  // holds on its box: moved aside, it shows the row that is starting.
  int highlightedAtStart = -1;
  auto lookAtTheBox = [&] {
    if (!Eventually([&] { return look.Titled("Error").size() == 1; })) return false;
    test::RunTool({"xdotool", "windowmove", "--sync", std::to_string(look.Titled("Error").front()), "0", "0"});
    int now = -1;
    Eventually([&] { return (now = chooser.HighlightedRow()) >= 0; }, 5000);
    if (highlightedAtStart == -1) highlightedAtStart = now;
    return true;
  };
  for (const std::string& step : s.steps) {
    SCOPED_TRACE(step);
    auto words = Words(step);
    if (words[0] == "sleep") {
      std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(words[1])));
    } else if (words[0] == "minimize") {
      ASSERT_EQ(test::RunTool({"xdotool", "windowminimize", chooser.Id()}), 0);
    } else if (words[0] == "restore") {
      ASSERT_EQ(test::RunTool({"wmctrl", "-i", "-a", chooser.Id()}), 0);
    } else if (words[0] == "wait-box") {
      ASSERT_TRUE(lookAtTheBox());
    } else if (words[0] == "dismiss") {
      auto boxes = look.Titled("Error");
      ASSERT_EQ(boxes.size(), 1u);
      Dismiss(boxes.front());
      ASSERT_TRUE(Eventually([&] { return look.Titled("Error").empty(); }));
    } else if (words[0] == "no-box") {
      EXPECT_EQ(look.Titled("Vorl Boot").size(), 1u) << "an error box came up";
      EXPECT_TRUE(look.Titled("Error").empty());
    } else {
      std::vector<std::string> args{"xdotool"};
      for (const std::string& w : words) {
        if (w.rfind("ROW", 0) == 0 || w.rfind("ABOVE", 0) == 0 || w.rfind("BELOW", 0) == 0 || w == "OFF") {
          int row = w.back() - '0';
          auto [x, y] = w == "OFF" ? chooser.OffTheList()
                        : w[0] == 'R' ? chooser.Row(row)
                        : w[0] == 'A' ? chooser.Above(row) : chooser.Below(row);
          args.push_back(std::to_string(x));
          args.push_back(std::to_string(y));
        } else {
          args.push_back(w == "W" ? chooser.Id() : w);
        }
      }
      ASSERT_EQ(test::RunTool(args), 0);
    }
  }
  // Until the program ends, look at each box and dismiss it.
  int status = 0;
  bool ended = false;
  for (int i = 0; i < 1500 && !(ended = waitpid(program, &status, WNOHANG) == program); ++i) {
    if (!look.Titled("Error").empty() && lookAtTheBox()) {
      Dismiss(look.Titled("Error").front());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_TRUE(ended || Eventually([&] { return waitpid(program, &status, WNOHANG) == program; }, 30000));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(test::FirstArguments(test::ReadStartRecords(record)), s.started);
  EXPECT_EQ(highlightedAtStart, s.highlightedAtStart);
}

// Countdown 3 where the count's end starts; 60 where a double click or a key does.
INSTANTIATE_TEST_SUITE_P(Scenarios, RealHand, testing::Values(
    Scenario{"SlipOffTheList", "Countdown=3\n",
             {"mousemove --window W ROW1 mousedown 1", "mousemove --window W OFF", "mouseup 1"},
             {"beta"}, 1},
    Scenario{"SlipOntoTheNextRow", "Countdown=3\n",
             {"mousemove --window W ROW1 mousedown 1", "mousemove --window W ROW2", "mouseup 1"},
             {"buero"}, 2},
    Scenario{"DoubleClickAcrossARowBoundary", "Countdown=60\n",
             {"mousemove --window W ABOVE2 click 1 mousemove --window W BELOW2 click 1"},
             {"buero"}, 2},
    Scenario{"RightAndMiddleButtonsSelectNothing", "Countdown=3\n",
             {"mousemove --window W ROW1 click 3", "mousemove --window W ROW2 click 2",
              "mousemove --window W ROW1 click --repeat 2 --delay 60 3",
              "mousemove --window W ROW2 click --repeat 2 --delay 60 2", "no-box"},
             {"alpha"}, 0},
    Scenario{"CtrlClickAndCtrlSpaceKeepTheRow", "Countdown=3\n",
             {"mousemove --window W ROW0 keydown ctrl click 1 keyup ctrl", "no-box",
              "key ctrl+space", "no-box", "mousemove --window W ROW1 click 1"},
             {"beta"}, 1},
    Scenario{"RestoreWhileTheLaunchBoxIsOpenAfterADoubleClick", "Countdown=2\n",
             {"mousemove --window W ROW0 click --repeat 2 --delay 60 1", "wait-box", "minimize",
              "sleep 300", "restore", "sleep 2500", "dismiss"},
             {"alpha"}, 0},
    Scenario{"RestoreWhileTheLaunchBoxIsOpenAtTheCountsEnd", "Countdown=1\n",
             {"wait-box", "minimize", "sleep 300", "restore", "sleep 2500", "dismiss"},
             {"alpha"}, 0},
    Scenario{"ClickOnANameThatIsNoUtf8", "Countdown=3\n",
             {"mousemove --window W ROW2 click 1"},
             {"buero"}, 2},
    Scenario{"EnterStartsTheHighlightedRowAtOnce", "Countdown=60\n",
             {"key Down Return"},
             {"beta"}, 1},
    Scenario{"KeypadEnterStartsTheHighlightedRowAtOnce", "Countdown=60\n",
             {"key Down Down KP_Enter"},
             {"buero"}, 2},
    Scenario{"EscapeDoesNothing", "Countdown=3\n",
             {"key Down Escape", "no-box"},
             {"beta"}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorl

namespace vorl {
namespace {

class RealWindow : public test::ChooserDesktopTest {
 protected:
  // The keyboard alone, through XTest: the list shows its focus; Tab takes it
  // to Pause, and `key` then pauses and continues the count, the focus
  // staying on whichever of the two buttons is shown.
  void PauseAndContinueBy(const char* key) {
    auto record = dir_.path() / "record.txt";
    dir_.Write("config/VORL.INI", "[Options]\nCountdown=5\nDefault=A\n[Configurations]\n1=A\n"
                                 "[A]\na=A,\"" + test::RecorderPath() + " a\"\n");
    test::X11Look look(server_.display());
    pid_t program = test::StartChooser();
    ASSERT_TRUE(Eventually([&] { return look.Titled("Vorl Boot").size() == 1; }));
    Chooser chooser(look.get(), look.Titled("Vorl Boot").front());
    ASSERT_EQ(test::RunTool({"xdotool", "windowactivate", "--sync", chooser.Id()}), 0);
    ASSERT_TRUE(Eventually([&] { return chooser.HighlightedRow() == 0 && chooser.FocusDots(0) > 8; }, 3000))
        << "no focus frame on the highlighted row: " << chooser.FocusDots(0);
    ASSERT_EQ(test::RunTool({"xdotool", "key", "Tab", key}), 0);
    EXPECT_TRUE(Eventually([&] { return chooser.FocusDots(0) == 0; }, 2000)) << "the list still shows the focus";
    std::this_thread::sleep_for(std::chrono::milliseconds(6000));
    int status = 0;
    ASSERT_NE(waitpid(program, &status, WNOHANG), program) << "the count was not paused";
    EXPECT_FALSE(std::filesystem::exists(record));
    ASSERT_EQ(test::RunTool({"xdotool", "key", key}), 0);
    ASSERT_TRUE(Eventually([&] { return waitpid(program, &status, WNOHANG) == program; }, 10000))
        << "the count did not continue";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(test::FirstArguments(test::ReadStartRecords(record)), std::vector<std::string>{"a"});
  }
};

TEST_F(RealWindow, TheListShowsItsFocusAndSpaceTogglesTheCount) { PauseAndContinueBy("space"); }
TEST_F(RealWindow, EnterTogglesTheCountAsSpaceDoes) { PauseAndContinueBy("Return"); }
TEST_F(RealWindow, TheKeypadsEnterTogglesTheCountAsSpaceDoes) { PauseAndContinueBy("KP_Enter"); }

TEST_F(RealWindow, TitlesIconAndAFrameCentredOnTheScreenThenCloseStartsNothing) {
  auto record = dir_.path() / "record.txt";
  dir_.Write("config/VORL.INI", "[Options]\nCountdown=600\nDefault=A\n[Configurations]\n1=A\n"
                               "[A]\na=A,\"" + test::RecorderPath() + " a\"\n");
  test::X11Look look(server_.display());
  xcb_connection_t* c = look.get();
  pid_t program = test::StartChooser();
  ASSERT_TRUE(Eventually([&] { return look.Titled("Vorl Boot").size() == 1; }));
  xcb_window_t w = look.Titled("Vorl Boot").front();
  EXPECT_EQ(look.Text(w, XCB_ATOM_WM_NAME), "Vorl Boot");
  // Given once the window has first been drawn.
  EXPECT_TRUE(Eventually([&] { return look.Values(w, look.Atom("_NET_WM_ICON")).size() > 16u * 16u; }));

  // The frame, as the window manager drew it, stands in the screen's middle.
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  auto frameCentre = [&] {
    std::optional<xcb_rectangle_t> f = look.Frame(w);
    return f ? std::pair<int, int>{f->x + f->width / 2, f->y + f->height / 2} : std::pair<int, int>{-1, -1};
  };

  std::pair<int, int> middle{screen->width_in_pixels / 2, screen->height_in_pixels / 2};
  auto near = [](std::pair<int, int> a, std::pair<int, int> b) {
    return std::abs(a.first - b.first) <= 1 && std::abs(a.second - b.second) <= 1;
  };
  EXPECT_TRUE(Eventually([&] { return near(frameCentre(), middle); }, 3000))
      << frameCentre().first << "," << frameCentre().second;

  // The title bar's close button: the window manager asks the window to close.
  ASSERT_EQ(test::RunTool({"wmctrl", "-i", "-c", std::to_string(w)}), 0);
  int status = 0;
  ASSERT_TRUE(Eventually([&] { return waitpid(program, &status, WNOHANG) == program; }));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_FALSE(std::filesystem::exists(record));
}

}  // namespace
}  // namespace vorl
