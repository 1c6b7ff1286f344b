#pragma once
// Who places a started program's windows in this session (minimised, on a
// workspace, telling when one shows): decided once, carried out by the
// chooser's shell and reported by vorlcheck.
#include <functional>

#include "platform_api/session.h"

namespace vorl {

enum class WindowPlacer {
  Sway,           // sway's IPC: its workspaces, and its scratchpad for minimised
  KWin,           // KWin's scripting, native windows and X11 ones; the X11 helper too
  X11,            // the X11 helper, through the window manager (EWMH)
  Xwayland,       // the X11 helper, for programs that use X11 through Xwayland
  Nobody,         // no display the helper can reach
  NobodyOnWayland,
};

// `kwinAnswers` is asked only on Plasma's Wayland session: whether KWin's
// scripting answers (KWinPlacesWindows).
WindowPlacer WindowPlacerHere(const Session& session, const std::function<bool()>& kwinAnswers);

// Whether the window of a program started to be told of (an after=window
// entry after it) is watched here: by KWin where it places windows, and by
// the X11 helper wherever there is an X display.
bool ShownIsToldHere(WindowPlacer placer, const Session& session);

}  // namespace vorl
