#pragma once
// Everything of the operating system that the window reaches, handed in at one place.
#include "launcher/launch_messages.h"
#include "framework/dialogs.h"
#include "framework/timer.h"
#include "platform_api/monitors.h"
#include "platform_api/mouse_buttons.h"
#include "platform_api/profile_service.h"
#include "platform_api/start_log.h"
#include "platform_api/shell.h"
#include "platform_api/last_choice.h"
#include "platform_api/surroundings.h"
#include "platform_api/waits.h"

namespace vorl {

// Rows addressable by the signed 16-bit default row.
inline constexpr int kListBoxCapacity = 32767;

struct WindowServices {
  ProfileService& profile;
  Shell& shell;
  MouseButtons& mouse;
  Dialogs& dialogs;
  TimerPlatform& timer;
  int listCapacity = kListBoxCapacity;
  StartLog& record = StartLog::None();
  LastChoice& lastChoice = LastChoice::None();
  Waits& waits = Waits::None();
  Surroundings& surroundings = Surroundings::None();
  // The boxes' texts, in the user's language.
  const LaunchWording& wording = LaunchWording::English();
  Monitors& monitors = Monitors::None();
};

}  // namespace vorl
