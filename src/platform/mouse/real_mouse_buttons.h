#pragma once
#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/shell/child_reaper.h"
#include "platform_api/mouse_buttons.h"
#include "platform_api/session.h"
#include "platform_api/start_log.h"
#include "platform/session/session_units.h"

namespace vorl {

// Sets the buttons where the desktop keeps the setting (desktop_mouse.h
// tells which way): the desktop's own key or IPC, or the X server's pointer
// map, in which logical buttons 1 and 3 are swapped and the others left alone.
//
// While a button is held the X server refuses a new map. Then the map is
// handed to `buttonsHelper` (the vorlboot-buttons program), which goes on asking
// after the chooser has ended, in a unit of its own when `units` can give
// one; without it, the chooser asks for up to 10 s.
class RealMouseButtons : public MouseButtons {
 public:
  // Each setting, with the way it took, is noted in `record`.
  explicit RealMouseButtons(std::string buttonsHelper = {}, SessionUnits* units = nullptr,
                            StartLog& record = StartLog::None(), Session session = ReadSession(std::getenv))
      : buttonsHelper_(std::move(buttonsHelper)), units_(units), record_(record), session_(std::move(session)) {}
  void SwapMouseButton(bool swap) override;

 private:
  // The way taken and, where it did not go through, how it ended.
  std::string Apply(bool swap);
  // The map now, or, while a button is held, by the helper on its release:
  // how that ended, for the record ("" when it was set).
  std::string SetPointerMapOrHandOver(bool swap);

  std::string buttonsHelper_;
  SessionUnits* units_;
  StartLog& record_;
  Session session_;
  ChildReaper reaper_;
};

// How long a held button may keep the map from being set.
inline constexpr std::chrono::milliseconds kHeldButtonLimit{10000};

enum class PointerMap { Set, Busy, Failed };

// Sets the map, asking again every `retry` while the server is busy until
// `limit` has passed: Busy when it still was then.
PointerMap SetX11ButtonsSwapped(bool swap, std::chrono::milliseconds retry = std::chrono::milliseconds(50),
                                std::chrono::milliseconds limit = kHeldButtonLimit);

}  // namespace vorl
