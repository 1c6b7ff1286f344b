// Every language's words fit the real window, as read from its pixels: the
// buttons hold their words and glyph with room on either side, no ink is cut
// at an edge, the count stands on its caption's baseline; at 96 dpi and at a
// scale of 2. English and C keep the designed sizes.
#include <gtest/gtest.h>
#include <signal.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/chooser_desktop.h"
#include "support/desktop_session.h"
#include "support/eventually.h"
#include "support/process.h"
#include "support/scoped_env.h"
#include "support/window_manager.h"

namespace vorl {
namespace {

struct Pixel {
  int r = 0, g = 0, b = 0;
  bool operator==(const Pixel& o) const { return r == o.r && g == o.g && b == o.b; }
  double Lightness() const { return (0.2126 * r + 0.7152 * g + 0.0722 * b) / 255; }
  // The glyphs are drawn in colour (navy, green), the words in black.
  bool Glyph() const { return std::max({r, g, b}) - std::min({r, g, b}) > 60 && Lightness() < 0.45; }
  bool Ink() const { return !Glyph() && Lightness() < 0.45; }
};

// The window's pixels, read once.
class Shot {
 public:
  Shot(xcb_connection_t* c, xcb_window_t w) {
    auto* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    if (!geometry) return;
    width_ = geometry->width;
    height_ = geometry->height;
    free(geometry);
    auto* image = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, 0, 0, width_, height_, ~0u), nullptr);
    if (!image) return;
    const uint8_t* bgrx = xcb_get_image_data(image);
    for (int i = 0; i < width_ * height_; ++i) pixels_.push_back({bgrx[4 * i + 2], bgrx[4 * i + 1], bgrx[4 * i]});
    free(image);
  }
  int width() const { return width_; }
  int height() const { return height_; }
  Pixel At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
  // The first column from `x` stepping by `step` along row `y` whose pixel
  // is not `from`'s.
  int FirstOther(int x, int y, int step) const {
    const Pixel from = At(x, y);
    while (x + step >= 0 && x + step < width_ && At(x, y) == from) x += step;
    return x;
  }

 private:
  int width_ = 0, height_ = 0;
  std::vector<Pixel> pixels_;
};

// The columns (and lowest row) of the pixels in a box that `is` picks.
struct Marks {
  int left = 1 << 20, right = -1, bottom = -1;
  bool any() const { return right >= 0; }
};
template <typename Pick>
Marks Find(const Shot& s, int x0, int y0, int x1, int y1, Pick is) {
  Marks m;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (!is(s.At(x, y))) continue;
      m.left = std::min(m.left, x);
      m.right = std::max(m.right, x);
      m.bottom = std::max(m.bottom, y);
    }
  }
  return m;
}

struct Case {
  const char* lang;
  const char* scale;  // QT_SCALE_FACTOR
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.lang << " x" << c.scale; }

class FittingWords : public test::ChooserDesktopTest, public testing::WithParamInterface<Case> {};

TEST_P(FittingWords, EveryTextFitsWhereItStands) {
  const Case& c = GetParam();
  const int k = std::atoi(c.scale);  // device pixels per designed pixel
  dir_.Write("config/VORL.INI", "[Options]\nCountdown=600\nDefault=Alpha\n[Configurations]\n1=Alpha\n2=Beta\n");
  test::X11Look look(server_.display());
  pid_t program = 0;
  {
    test::ScopedEnv lang("LANG", std::string(c.lang) + ".UTF-8");
    test::ScopedEnv all("LC_ALL", std::nullopt), messages("LC_MESSAGES", std::nullopt);
    test::ScopedEnv language("LANGUAGE", std::nullopt);
    test::ScopedEnv scale("QT_SCALE_FACTOR", std::string(c.scale));
    program = test::StartChooser();
  }
  ASSERT_TRUE(test::Eventually([&] { return look.Titled("Vorl Boot").size() == 1; }));
  const xcb_window_t w = look.Titled("Vorl Boot").front();
  const std::string id = std::to_string(w);
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // drawn, and a tick shown

  const bool english = std::string(c.lang) == "C" || std::string(c.lang) == "en_US";
  const int buttonTop = (192 + 48) * k, buttonBottom = (192 + 48 + 33) * k, middle = (buttonTop + buttonBottom) / 2;
  // Where the button stands: inward from the group box's inside, the first
  // pixel that is not the group box's.
  auto button = [&](const Shot& s) {
    const int groupLeft = s.FirstOther(0, middle, 1), groupRight = s.FirstOther(s.width() - 1, middle, -1);
    return std::pair{s.FirstOther(groupLeft + 6 * k, middle, 1), s.FirstOther(groupRight - 6 * k, middle, -1)};
  };
  auto checkButton = [&](const char* which) {
    SCOPED_TRACE(which);
    const Shot s(look.get(), w);
    ASSERT_GT(s.width(), 0);
    const auto [left, right] = button(s);
    if (english) {
      EXPECT_EQ(left, (70 + 68) * k);
      EXPECT_EQ(right - left + 1, 89 * k);
    }
    // Inside the focus frame a focused button has.
    const int x0 = left + 3 * k, x1 = right - 3 * k + 1, y0 = buttonTop + 3 * k, y1 = buttonBottom - 3 * k;
    const Marks words = Find(s, x0, y0, x1, y1, [](Pixel p) { return p.Ink(); });
    const Marks glyph = Find(s, x0, y0, x1, y1, [](Pixel p) { return p.Glyph(); });
    ASSERT_TRUE(words.any() && glyph.any());
    // Room on either side, and the glyph beside the words, not over them.
    EXPECT_GE(std::min(words.left, glyph.left) - left, 6 * k);
    EXPECT_GE(right - std::max(words.right, glyph.right), 6 * k);
    EXPECT_TRUE(glyph.right + 2 * k <= words.left || words.right + 2 * k <= glyph.left)
        << "glyph " << glyph.left << "-" << glyph.right << ", words " << words.left << "-" << words.right;
  };

  const Shot s(look.get(), w);
  ASSERT_GT(s.width(), 0);
  if (english) {
    EXPECT_EQ(s.width(), 366 * k);
    EXPECT_EQ(s.height(), 331 * k);
  } else {
    EXPECT_GE(s.width(), 366 * k);
    EXPECT_EQ(s.height(), 331 * k);
  }
  // The two lines above the list, inside the window.
  const Marks lines = Find(s, 0, 8 * k, s.width(), 52 * k, [](Pixel p) { return p.Ink(); });
  ASSERT_TRUE(lines.any());
  EXPECT_GE(lines.left, 4 * k);
  EXPECT_LE(lines.right, s.width() - 1 - 4 * k);

  // The caption and the count inside the group box, the count on the
  // caption's baseline: the lowest ink of its digits and of the caption's
  // colon, the caption's end nearest the count.
  const int band = (192 + 24) * k, bandMiddle = band + 8 * k;
  const int groupLeft = s.FirstOther(0, bandMiddle, 1), groupRight = s.FirstOther(s.width() - 1, bandMiddle, -1);
  const Marks both = Find(s, groupLeft + 1, band - 6 * k, groupRight, band + 22 * k, [](Pixel p) { return p.Ink(); });
  ASSERT_TRUE(both.any());
  EXPECT_GE(both.left - groupLeft, 6 * k);
  EXPECT_GE(groupRight - both.right, 6 * k);
  std::vector<bool> inked(static_cast<std::size_t>(s.width()));
  for (int x = both.left; x <= both.right; ++x) {
    inked[x] = Find(s, x, band - 6 * k, x + 1, band + 22 * k, [](Pixel p) { return p.Ink(); }).any();
  }
  int gapStart = 0, gapWidth = 0;
  for (int x = both.left, run = 0; x <= both.right; ++x) {
    run = inked[x] ? 0 : run + 1;
    if (run > gapWidth) gapWidth = run, gapStart = x - run + 1;
  }
  const bool rightToLeft = std::string(c.lang).rfind("ar", 0) == 0;
  const int countLeft = rightToLeft ? both.left : gapStart + gapWidth, countRight = rightToLeft ? gapStart - 1 : both.right;
  const int colonLeft = rightToLeft ? gapStart + gapWidth : gapStart - 3 * k, colonRight = colonLeft + 3 * k;
  const Marks count = Find(s, countLeft, band - 6 * k, countRight + 1, band + 22 * k, [](Pixel p) { return p.Ink(); });
  const Marks colon = Find(s, colonLeft, band - 6 * k, colonRight, band + 22 * k, [](Pixel p) { return p.Ink(); });
  ASSERT_TRUE(count.any() && colon.any());
  EXPECT_LE(std::abs(count.bottom - colon.bottom), k) << "count " << count.bottom << ", caption " << colon.bottom;

  checkButton("Pause");
  auto glyphAt = [&] {
    const Shot now(look.get(), w);
    const auto [left, right] = button(now);
    return Find(now, left + 1, buttonTop, right, buttonBottom, [](Pixel p) { return p.Glyph(); }).left;
  };
  const int pauseGlyph = glyphAt();
  ASSERT_EQ(test::RunTool({"xdotool", "windowactivate", "--sync", id}), 0);
  ASSERT_EQ(test::RunTool({"xdotool", "key", "Tab", "space"}), 0);
  // Continue takes Pause's place once the count is held: its glyph is another.
  ASSERT_TRUE(test::Eventually([&] { return glyphAt() != pauseGlyph; }, 5000));
  checkButton("Continue");
  kill(program, SIGTERM);
  test::WaitForEnd(program, std::chrono::seconds(10));
}

INSTANTIATE_TEST_SUITE_P(Languages, FittingWords,
                         testing::Values(Case{"C", "1"}, Case{"C", "2"}, Case{"ru_RU", "1"}, Case{"ru_RU", "2"},
                                         Case{"de_DE", "1"}, Case{"de_DE", "2"}, Case{"ar_EG", "1"},
                                         Case{"ar_EG", "2"}, Case{"ja_JP", "1"}, Case{"ja_JP", "2"}),
                         [](const auto& info) {
                           return std::string(info.param.lang).substr(0, 2) + "_x" + info.param.scale;
                         });

}  // namespace
}  // namespace vorl
