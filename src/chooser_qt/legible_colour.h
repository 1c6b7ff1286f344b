#pragma once
// The window's designed colours (black text, a red count, navy and green
// glyphs) where the palette is light, as designed; on a dark palette (a
// dark desktop theme) the same colours made light enough to be read, at a
// contrast of at least 4.5:1 against what they stand on.
#include <QColor>
#include <QPalette>

namespace vorl {

inline constexpr double kLegibleContrast = 4.5;
// What a colour that has to change is made to reach: small text, smoothed at
// its edges and drawn on a button's gradient, still stands out by 4.5:1.
inline constexpr double kAimedContrast = 7.0;

// As WCAG defines it: from 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);
bool IsDarkPalette(const QPalette& palette);
// `designed` where it stands out from `background` enough, else the colour
// of its hue nearest to it that does.
QColor StandingOut(const QColor& designed, const QColor& background);
// The designed colour on a light palette; one that stands out from `on` of
// `palette` on a dark one.
QColor Legible(const QColor& designed, const QPalette& palette, QPalette::ColorRole on);

}  // namespace vorl
