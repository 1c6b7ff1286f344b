/*
 * Chooses the application's palette from what the desktop says. FollowDesktopStyle reads the style
 * and sets a palette only if it differs from the current one. PaletteFollowing picks between the
 * desktop's named colours, a fixed dark set and Qt's own palette, and Made spreads the few chosen
 * colours over the roles.
 */
#include "app/desktop_palette.h"

#include <QApplication>

#include "chooser_qt/legible_colour.h"

namespace vorl {
namespace {

// A colour the desktop named, or `otherwise`.
QColor Named(const std::string& name, const QColor& otherwise) {
  // An empty or unknown name gives an invalid QColor, which selects the fallback.
  QColor colour(QString::fromStdString(name));
  return colour.isValid() ? colour : otherwise;
}

// The colours given to every group; disabled texts halfway to the background.
QPalette Made(QColor window, QColor windowText, QColor base, QColor text, QColor highlight, QColor highlightedText,
              QColor link, QColor linkVisited) {
  // Qt derives the roles not set below, such as the bevel shades, from this one colour.
  QPalette palette(window);
  for (auto [role, colour] : {std::pair{QPalette::Window, window}, {QPalette::Button, window},
                              {QPalette::WindowText, windowText}, {QPalette::ButtonText, windowText},
                              {QPalette::Base, base}, {QPalette::AlternateBase, base.darker(105)},
                              {QPalette::Text, text}, {QPalette::Highlight, highlight},
                              {QPalette::HighlightedText, highlightedText}, {QPalette::Link, link},
                              {QPalette::LinkVisited, linkVisited}, {QPalette::ToolTipBase, window},
                              {QPalette::ToolTipText, windowText}}) {
    palette.setColor(role, colour);
  }
  auto between = [](const QColor& a, const QColor& b) {
    // Integer halves per channel: 255 and 53 give 154.
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
  };
  palette.setColor(QPalette::PlaceholderText, between(text, base));
  // Must follow the loop: setColor without a group writes the disabled group too and would undo
  // this.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
    palette.setColor(QPalette::Disabled, role, between(palette.color(role), window));
  }
  return palette;
}

}  // namespace

QPalette PaletteFollowing(const DesktopStyle& style, const QPalette& qt) {
  if (const auto& c = style.colours) {
    // LXQt's own defaults for what its file leaves out.
    const QColor windowText = Named(c->windowText, Qt::black);
    // The text falls back to the window text already resolved, so a style naming only windowText
    // colours both.
    return Made(Named(c->window, QColor(0xef, 0xef, 0xef)), windowText, Named(c->base, Qt::white),
                Named(c->text, windowText), Named(c->highlight, QColor(0x3d, 0xae, 0xe9)),
                Named(c->highlightedText, Qt::white), Named(c->link, Qt::blue), Named(c->linkVisited, Qt::magenta));
  }
  // A palette of Qt's that is already dark is kept.
  if (style.prefersDark && !IsDarkPalette(qt)) {
    // Adwaita's dark colours.
    return Made(QColor(0x35, 0x35, 0x35), QColor(0xee, 0xee, 0xec), QColor(0x2d, 0x2d, 0x2d), Qt::white,
                QColor(0x15, 0x53, 0x9e), Qt::white, QColor(0x62, 0xa0, 0xea), QColor(0xc0, 0x61, 0xcb));
  }
  return qt;
}

void FollowDesktopStyle(QApplication& application, const EnvLookup& env) {
  const DesktopStyle style = ReadDesktopStyle(env);
  if (!style.colours && !style.prefersDark) return;
  const QPalette palette = PaletteFollowing(style, QApplication::palette());
  if (palette != QApplication::palette()) application.setPalette(palette);
}

}  // namespace vorl
