/*
 * Picks who places windows by asking about the most specific session first: sway, then KWin, then
 * the X11 helper, then nobody.
 */
#include "platform/shell/window_placer.h"

#include "platform/shell/minimize_watcher.h"
#include "platform_api/session_type.h"

namespace vorl {

WindowPlacer WindowPlacerHere(const EnvLookup& env, const std::function<bool()>& kwinAnswers) {
  if (IsSwaySession(env)) return WindowPlacer::Sway;
  // A KWin that does not answer falls through to the X11 checks below.
  if (IsKWinWaylandSession(env) && kwinAnswers()) return WindowPlacer::KWin;
  const bool wayland = IsWaylandSession(env);
  if (CanMinimizeHere(env)) return wayland ? WindowPlacer::Xwayland : WindowPlacer::X11;
  return wayland ? WindowPlacer::NobodyOnWayland : WindowPlacer::Nobody;
}

bool ShownIsToldHere(WindowPlacer placer, const EnvLookup& env) {
  return placer == WindowPlacer::KWin || CanMinimizeHere(env);
}

}  // namespace vorl
