#pragma once
// The program's icon for its windows, in the sizes it is drawn in.
#include <QIcon>

namespace vorl {

// Read as PNG, a format Qt reads itself: no image plugin is loaded for it.
QIcon ProgramIcon();

}  // namespace vorl
