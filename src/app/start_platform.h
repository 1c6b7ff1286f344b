#pragma once
// The real platform of a start, built once, in the order a start needs it:
// the claim first, its questions to the X server going on while the bus is
// looked at and what only reads the environment is made; then, once the
// bus has answered, the shell and the mouse. Neither Qt nor a window: the
// chooser's window and a start without one build it alike.
#include <optional>

#include "platform/ini/real_profile_service.h"
#include "platform/mouse/real_mouse_buttons.h"
#include "platform/record/standard_error_log.h"
#include "platform/session/claim_underway.h"
#include "platform/session/display_deadline.h"
#include "platform/session/session_bus.h"
#include "platform/shell/real_shell.h"
#include "platform/state/kept_start.h"
#include "platform/state/real_last_choice.h"
#include "platform/surroundings/real_surroundings.h"

namespace vorl {

// A display to start on is offered (or Qt's platform named): where none is,
// Qt would abort with a core.
bool DisplayOffered();

class StartPlatform {
 public:
  // `claim`: where the one-chooser claim is made.
  explicit StartPlatform(ClaimUnderway::Where claim);
  StartPlatform(const StartPlatform&) = delete;
  StartPlatform& operator=(const StartPlatform&) = delete;

  // Once the bus has answered: the shell and the mouse, and the programs'
  // environment as the session had it.
  void Complete();
  // Waits for the claim; true when another chooser holds it (said on
  // standard error). A claim not possible is noted in the record.
  bool HeldByAnother();

  // A display that never answers ends the start with a line naming it.
  DisplayDeadline displayAnswers;
  ClaimUnderway claiming;
  SessionBusLook bus;
  StandardErrorLog standardError;
  // The record goes to standard error, and the last start's is kept too.
  KeptStartLog record{standardError, std::getenv};
  RealProfileService profile;
  RealLastChoice lastChoice;
  // The session is read once; every decision asks it.
  const Session session;
  RealSurroundings surroundings;
  std::optional<RealShell> shell;
  std::optional<RealMouseButtons> mouse;
};

}  // namespace vorl
