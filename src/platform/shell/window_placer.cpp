/*
 * Picks one window placer for a session by an ordered row of tests, and says whether a window's
 * showing can be told there. WindowPlacerHere takes its questions to the compositors as callables,
 * so one is put only after the session's own facts call for it. WindowPlacerInSession supplies the
 * real questions; those to i3 and GNOME Shell are given a limit of one second.
 */
#include "platform/shell/window_placer.h"

#include <gio/gio.h>


#include "platform/session/session_bus.h"
#include "platform/sway/i3_socket.h"
#include "platform/shell/minimize_watcher.h"

namespace vorl {

WindowPlacer WindowPlacerHere(const Session& session, const std::function<bool()>& kwinAnswers,
                              const std::function<GnomeExtension()>& gnomeExtension,
                              const std::function<bool()>& i3Answers) {
  if (session.Sway()) return WindowPlacer::Sway;
  if (!session.Wayland() && !session.x11Display.empty() && i3Answers()) return WindowPlacer::I3;
  if (session.KWinWayland() && kwinAnswers()) return WindowPlacer::KWin;
  if (session.GnomeWayland() && gnomeExtension() == GnomeExtension::On) return WindowPlacer::GnomeShell;
  const bool wayland = session.Wayland();
  // Also where a compositor's own way fell through: GNOME on Wayland with its extension not On
  // gets Xwayland if CanMinimizeHere holds, else NobodyOnWayland.
  if (CanMinimizeHere(session)) return wayland ? WindowPlacer::Xwayland : WindowPlacer::X11;
  return wayland ? WindowPlacer::NobodyOnWayland : WindowPlacer::Nobody;
}

bool ShownIsToldHere(WindowPlacer placer, const Session& session) {
  return placer == WindowPlacer::KWin || placer == WindowPlacer::GnomeShell || CanMinimizeHere(session);
}

GnomeExtension GnomeExtensionInSession(const Session& session) {
  if (!session.GnomeWayland()) return GnomeExtension::Absent;
  g_autoptr(GDBusConnection) bus = SharedSessionBus();
  return GnomeExtensionHere(bus, std::chrono::milliseconds(1000));
}

bool I3RunsHere(const Session& session) {
  return !sway::I3SocketPath(session.i3Socket.c_str(), session.x11Display, std::chrono::milliseconds(1000)).empty();
}

WindowPlacer WindowPlacerInSession(const Session& session, std::optional<GnomeExtension>* gnome) {
  std::optional<GnomeExtension> said;
  const WindowPlacer placer = WindowPlacerHere(
      session, [&] { return KWinPlacesWindows(session); }, [&] { return *(said = GnomeExtensionInSession(session)); },
      [&] { return I3RunsHere(session); });
  // Copied only after the call, since the GNOME question fills `said` while the placer is being
  // chosen.
  if (gnome) *gnome = said;
  return placer;
}

}  // namespace vorl
