// The real window under the desktop's theme, light and dark (GTK's, GNOME's
// Dark style, LXQt's palette): every text, the count and the glyphs stand
// out from what they stand on, as read from the window's pixels.
#include <gtest/gtest.h>
#include <signal.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <thread>
#include <tuple>
#include <vector>

#include "support/chooser_desktop.h"
#include "support/desktop_session.h"
#include "support/process.h"
#include "support/scoped_env.h"
#include "support/eventually.h"
#include "support/temp_dir.h"
#include "support/window_manager.h"
#include "support/xvfb.h"

namespace vorl {
namespace {

struct Rgb {
  int r, g, b;
  bool operator<(const Rgb& o) const { return std::tie(r, g, b) < std::tie(o.r, o.g, o.b); }
};

double Luminance(Rgb c) {
  auto channel = [](int v) {
    double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double Contrast(Rgb a, Rgb b) {
  double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A region of the window: its commonest colour is what the text stands on,
// and its text is the pixel that differs most from that.
struct Region {
  const char* what;
  int x, y, width, height;  // in the window's designed pixels
};

class Window {
 public:
  Window(xcb_connection_t* c, xcb_window_t w) : c_(c), w_(w) {}
  // The contrast of the region's text with its background, and that background.
  std::pair<double, Rgb> TextContrast(const Region& r) const {
    auto* image = xcb_get_image_reply(
        c_, xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, w_, r.x, r.y, r.width, r.height, ~0u), nullptr);
    if (!image) return {0, {}};
    const uint8_t* bgrx = xcb_get_image_data(image);
    std::vector<Rgb> pixels;
    for (int i = 0; i < xcb_get_image_data_length(image) / 4; ++i) {
      pixels.push_back({bgrx[4 * i + 2], bgrx[4 * i + 1], bgrx[4 * i]});
    }
    free(image);
    std::map<Rgb, int> counts;
    for (Rgb p : pixels) ++counts[p];
    Rgb background = std::max_element(counts.begin(), counts.end(),
                                      [](auto& a, auto& b) { return a.second < b.second; })->first;
    double best = 1;
    for (Rgb p : pixels) best = std::max(best, Contrast(p, background));
    return {best, background};
  }

 private:
  xcb_connection_t* c_;
  xcb_window_t w_;
};

struct Theme {
  const char* name;
  const char* platformTheme;  // QT_QPA_PLATFORMTHEME; null for none
  const char* gtkTheme;
  bool dark;
  const char* desktop = nullptr;      // XDG_CURRENT_DESKTOP
  const char* colorScheme = nullptr;  // GNOME's color-scheme, set through the real dconf
  const char* lxqtConf = nullptr;     // the user's lxqt.conf
};

// As LXQt's appearance settings save it with its "Dark" palette chosen.
constexpr const char* kLxqtDark =
    "[General]\n__userfile__=true\nicon_theme=oxygen\ntheme=dark\n\n[Palette]\nbase_color=#282828\n"
    "highlight_color=#640b0c\nhighlighted_text_color=#ebfdff\nlink_color=#8c9bff\nlink_visited_color=#ffb3f7\n"
    "text_color=#b8b8b8\nwindow_color=#232323\nwindow_text_color=#e1e6e6\n\n[Qt]\nstyle=Fusion\n";
void PrintTo(const Theme& t, std::ostream* os) { *os << t.name; }

class Themes : public test::ChooserDesktopTest, public testing::WithParamInterface<Theme> {};

TEST_P(Themes, EveryTextStandsOutFromWhatItStandsOn) {
  const Theme& theme = GetParam();
  dir_.Write("config/VORL.INI", "[Options]\nCountdown=600\nDefault=Alpha\n[Configurations]\n1=Alpha\n2=Beta\n");
  test::X11Look look(server_.display());
  auto set = [](const char* value) { return value ? std::optional<std::string>(value) : std::nullopt; };
  if (theme.lxqtConf) dir_.Write("config/lxqt/lxqt.conf", theme.lxqtConf);
  if (theme.colorScheme) {
    // Written as GNOME's Settings write it, through dconf's service on a bus
    // of its own; the chooser reads dconf's file, with no bus.
    const std::string scheme = theme.colorScheme;
    ASSERT_EQ(std::system(("dbus-run-session -- gsettings set org.gnome.desktop.interface color-scheme " + scheme +
                           " 2>/dev/null").c_str()), 0);
  }
  pid_t program = 0;
  {
    test::ScopedEnv platformTheme("QT_QPA_PLATFORMTHEME", set(theme.platformTheme));
    test::ScopedEnv gtkTheme("GTK_THEME", set(theme.gtkTheme));
    test::ScopedEnv desktop("XDG_CURRENT_DESKTOP", set(theme.desktop));
    test::ScopedEnv backend("GSETTINGS_BACKEND", std::nullopt);
    program = test::StartChooser();
  }
  ASSERT_TRUE(test::Eventually([&] { return look.Titled("Vorl Boot").size() == 1; }));
  Window window(look.get(), look.Titled("Vorl Boot").front());
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // drawn, and a tick shown

  const Region regions[] = {
      {"the first instruction line", 37, 16, 270, 15},
      {"the second instruction line", 62, 32, 220, 15},
      {"a row not highlighted", 38, 91, 100, 14},
      {"the highlighted row", 38, 75, 100, 14},
      {"Countdown to Startup", 72, 192, 110, 13},
      {"Time Remaining:", 109, 216, 106, 15},
      {"the count", 237, 216, 24, 15},
      {"Pause and its glyph", 150, 248, 64, 18},
  };
  double darkest = 255;
  for (const Region& r : regions) {
    auto [contrast, background] = window.TextContrast(r);
    EXPECT_GE(contrast, 4.5) << r.what << " under " << theme.name;
    darkest = std::min(darkest, Luminance(background));
  }
  // The window follows the theme: a dark theme gives dark backgrounds.
  auto [ignored, windowBackground] = window.TextContrast({"the window", 5, 300, 40, 20});
  EXPECT_EQ(Luminance(windowBackground) < 0.2, theme.dark) << windowBackground.r << "," << windowBackground.g
                                                           << "," << windowBackground.b;
  kill(program, SIGTERM);
  test::WaitForEnd(program, std::chrono::seconds(10));
}

INSTANTIATE_TEST_SUITE_P(Desktop, Themes, testing::Values(
    Theme{"NoTheme", nullptr, nullptr, false},
    Theme{"GtkAdwaita", "gtk3", "Adwaita", false},
    Theme{"GtkAdwaitaDark", "gtk3", "Adwaita:dark", true},
    // GNOME 43's Dark style: only color-scheme says it, under GTK's light theme.
    Theme{"GnomeDarkStyle", nullptr, nullptr, true, "GNOME", "prefer-dark"},
    Theme{"GnomeDarkStyleUnderGtk", "gtk3", nullptr, true, "ubuntu:GNOME", "prefer-dark"},
    Theme{"GnomeDefaultStyle", nullptr, nullptr, false, "GNOME", "default"},
    // LXQt's session names its Qt 5 plugin, which a Qt 6 program cannot load.
    Theme{"LxqtDarkPalette", "lxqt", nullptr, true, "LXQt", nullptr, kLxqtDark}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorl
