#include "platform/shell/window_placer.h"

#include "platform/shell/minimize_watcher.h"

namespace vorl {

WindowPlacer WindowPlacerHere(const Session& session, const std::function<bool()>& kwinAnswers) {
  if (session.Sway()) return WindowPlacer::Sway;
  if (session.KWinWayland() && kwinAnswers()) return WindowPlacer::KWin;
  const bool wayland = session.Wayland();
  if (CanMinimizeHere(session)) return wayland ? WindowPlacer::Xwayland : WindowPlacer::X11;
  return wayland ? WindowPlacer::NobodyOnWayland : WindowPlacer::Nobody;
}

bool ShownIsToldHere(WindowPlacer placer, const Session& session) {
  return placer == WindowPlacer::KWin || CanMinimizeHere(session);
}

}  // namespace vorl
