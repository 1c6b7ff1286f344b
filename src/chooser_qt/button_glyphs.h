#pragma once
#include <QIcon>

namespace vorl {

// 14 x 14 pictures in the 16-colour palette: two pause bars, a play triangle.
QIcon PauseGlyph();
QIcon ContinueGlyph();

}  // namespace vorl
