#pragma once
class QWidget;

namespace vorl {

// A window manager that is starting (or is replaced) may take a window's
// request to be mapped and never act on it: openbox 3.6 drops one that comes
// while it starts, and a box nobody sees holds the start until answered.
// On X11, `window`'s map is asked again once a second until it is first
// shown; after that it is the user's (minimised stays minimised).
void AskAgainUntilShown(QWidget& window);

}  // namespace vorl
