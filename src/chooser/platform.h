#pragma once
// Everything of the operating system that the window reaches, handed in at one place.
#include "framework/dialogs.h"
#include "framework/timer.h"
#include "platform/mouse/mouse_buttons.h"
#include "platform/ini/profile_service.h"
#include "platform/record/start_log.h"
#include "platform/shell/shell.h"
#include "platform/state/last_choice.h"

namespace vorl {

// Rows addressable by the signed 16-bit default row.
inline constexpr int kListBoxCapacity = 32767;

struct Platform {
  ProfileService& profile;
  Shell& shell;
  MouseButtons& mouse;
  Dialogs& dialogs;
  TimerPlatform& timer;
  int listCapacity = kListBoxCapacity;
  StartLog& record = StartLog::None();
  LastChoice& lastChoice = LastChoice::None();
};

}  // namespace vorl
