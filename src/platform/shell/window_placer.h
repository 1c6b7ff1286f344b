#pragma once
// Who places a started program's windows in this session (minimised, on a
// workspace, telling when one shows): decided once, carried out by the
// chooser's shell and reported by vorlcheck.
#include <functional>
#include <optional>

#include "platform/shell/gnome_shell_placer.h"
#include "platform_api/session.h"

namespace vorl {

enum class WindowPlacer {
  Sway,           // sway's IPC: its workspaces, and its scratchpad for minimised
  I3,             // i3's IPC, as sway's; the X11 helper only tells when a window shows
  KWin,           // KWin's scripting, native windows and X11 ones; the X11 helper too
  GnomeShell,     // our GNOME Shell extension, native windows and X11 ones
  X11,            // the X11 helper, through the window manager (EWMH)
  Xwayland,       // the X11 helper, for programs that use X11 through Xwayland
  Nobody,         // no display the helper can reach
  NobodyOnWayland,
};

// `kwinAnswers` is asked only on Plasma's Wayland session: whether KWin's
// scripting answers (KWinPlacesWindows); `gnomeExtension` only on GNOME's
// (GnomeExtensionInSession); `i3Answers` only on an X11 session: whether i3
// runs there and its IPC answers (I3RunsHere).
WindowPlacer WindowPlacerHere(const Session& session, const std::function<bool()>& kwinAnswers,
                              const std::function<GnomeExtension()>& gnomeExtension,
                              const std::function<bool()>& i3Answers);

// Whether i3's IPC socket is found and answers within a second.
bool I3RunsHere(const Session& session);

// Whether GNOME Shell runs our extension in this session, asked of the Shell within a second.
GnomeExtension GnomeExtensionInSession(const Session& session);

// WindowPlacerHere with the compositors asked for real; `gnome`, where
// given, is what GNOME Shell said of our extension, none unless it was asked
// (in GNOME's Wayland session).
WindowPlacer WindowPlacerInSession(const Session& session, std::optional<GnomeExtension>* gnome = nullptr);

// Whether the window of a program started to be told of (an after=window
// entry after it) is watched here: by KWin where it places windows, and by
// the X11 helper wherever there is an X display.
bool ShownIsToldHere(WindowPlacer placer, const Session& session);

}  // namespace vorl
