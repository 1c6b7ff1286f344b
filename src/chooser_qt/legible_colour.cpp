/*
 * Measures contrast from relative luminance and shifts a colour's lightness until it can be read.
 * Legible decides by the window colour whether to act at all, then StandingOut compares with the
 * colour actually drawn on.
 */
#include "chooser_qt/legible_colour.h"

#include <cmath>

namespace vorl {
namespace {

double Linear(double channel) {
  return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
  return 0.2126 * Linear(c.redF()) + 0.7152 * Linear(c.greenF()) + 0.0722 * Linear(c.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  // The larger luminance goes on top, so argument order does not matter; black and white give 1.05
  // / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDarkPalette(const QPalette& palette) { return Luminance(palette.color(QPalette::Window)) < 0.2; }

QColor StandingOut(const QColor& designed, const QColor& background) {
  if (ContrastRatio(designed, background) >= kLegibleContrast) return designed;
  // Lighter on a dark background, darker on a light one, its hue kept.
  const bool lighter = Luminance(background) < 0.2;
  float hue = 0, saturation = 0, lightness = 0, alpha = 0;
  designed.toHsl().getHslF(&hue, &saturation, &lightness, &alpha);
  // The first step to reach the aim wins, keeping the change small: black on black stops at step
  // 59, a grey of lightness 0.59.
  for (int step = 0; step <= 100; ++step) {
    const float l = lighter ? lightness + (1.0f - lightness) * step / 100.0f : lightness * (1.0f - step / 100.0f);
    // Greys report a hue of -1, which fromHslF does not accept.
    QColor candidate = QColor::fromHslF(hue < 0 ? 0 : hue, saturation, l, alpha);
    if (ContrastRatio(candidate, background) >= kAimedContrast) return candidate.toRgb();
  }
  return lighter ? QColor(Qt::white) : QColor(Qt::black);
}

QColor Legible(const QColor& designed, const QPalette& palette, QPalette::ColorRole on) {
  return IsDarkPalette(palette) ? StandingOut(designed, palette.color(on)) : designed;
}

}  // namespace vorl
