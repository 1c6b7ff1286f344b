#pragma once
#include <QIcon>
#include <QPalette>

namespace vorl {

// 14 x 14 pictures in the 16-colour palette: two pause bars (navy), a play
// triangle (green); made lighter on a dark palette's buttons to be seen.
QIcon PauseGlyph(const QPalette& palette);
QIcon ContinueGlyph(const QPalette& palette);

}  // namespace vorl
