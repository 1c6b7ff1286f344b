#pragma once
// The desktop's dark style or palette, where Qt 6 does not take it by itself
// (desktop_style.h): given to the application before the window is made,
// which derives its designed colours from it.
#include <QPalette>

#include "platform/style/desktop_style.h"

class QApplication;

namespace vorl {

// The palette the window is to have, from what Qt chose (`qt`) and what the
// desktop says: its own colours as they stand, else, where it asks for a
// dark style and Qt's palette is light, GNOME's dark one; else Qt's.
QPalette PaletteFollowing(const DesktopStyle& style, const QPalette& qt);

// Reads the desktop's style and gives the application that palette.
void FollowDesktopStyle(QApplication& application, const EnvLookup& env);

}  // namespace vorl
