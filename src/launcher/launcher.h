#pragma once
// Starts configurations: their programs through the shell, the mouse-button
// setting, and the Common configuration after the chosen one.
#include "framework/dialogs.h"
#include "launcher/launch_messages.h"
#include "framework/ini_file.h"
#include "platform_api/mouse_buttons.h"
#include "platform_api/start_log.h"
#include "platform_api/last_choice.h"
#include "platform_api/shell.h"
#include "platform_api/surroundings.h"
#include "platform_api/waits.h"
#include "launcher/entry_options.h"
#include "profile/program_state.h"

#include <chrono>
#include <functional>
#include <optional>

namespace vorl {

// However many entries wait, a start sequence waits no longer than this in all.
inline constexpr std::chrono::minutes kLongestSequenceWait{10};

// What began a start sequence, for the record.
enum class StartedBy { Count, DoubleClick, Enter };

class Launcher {
 public:
  Launcher(const TIniFile& ini, ProgramState& state, Shell& shell, MouseButtons& mouse,
           Dialogs& dialogs, StartLog& record = StartLog::None(),
           LastChoice& lastChoice = LastChoice::None(), Waits& waits = Waits::None(),
           Surroundings& here = Surroundings::None(), const LaunchWording& wording = LaunchWording::English())
      : ini_(ini), state_(state), shell_(shell), mouse_(mouse), dialogs_(dialogs), record_(record),
        lastChoice_(lastChoice), waits_(waits), here_(here),
        wording_([&wording]() -> const LaunchWording& { return wording; }) {}
  // The boxes' texts asked for only when a box is to show: where the
  // catalogue is loaded with the first box.
  void TakeWordingFrom(std::function<const LaunchWording&()> wording) { wording_ = std::move(wording); }

  // A start sequence of the configuration that Selected names begins: it is
  // recorded, and kept as the last choice where the profile asks for that.
  void BeginStart(StartedBy how);
  // Every launch entry of the configuration that Selected names, in file order.
  void RunConfiguration();
  // The SwapMouse setting of the configuration that Selected names, applied
  // whenever there is a profile; with none, the user's setting is left alone.
  void ApplySwapMouse();
  // Makes Common the selection and runs it, unless Common is NONE.
  void RunCommonConfiguration();
  // The whole start sequence of a count that ran out: unlike a double click,
  // the programs start before the mouse setting is applied.
  void StartAsTheCountEnds();
  // The whole start sequence of a choice (a double click, Enter): the mouse
  // setting before any program starts; `mouseSet` runs in between.
  void StartAsChosen(StartedBy how, const std::function<void()>& mouseSet = [] {});

 private:
  void StartEntry(const std::string& configuration, const std::string& key, int showMode,
                  std::optional<std::chrono::seconds> tell);
  // Each wait and the delay, with its events naming the entry `key` of `configuration`.
  void WaitBefore(const EntryOptions& options, const std::string& key, const std::string& configuration);
  bool Met(Awaited what);
  // Pauses until `what` is met or `limit`, within what is left of the
  // sequence's wait; false when the time ran out first.
  bool WaitFor(Awaited what, std::chrono::milliseconds limit);
  // A delay: the whole span, or what is left of the sequence's wait.
  void Delay(std::chrono::milliseconds span);
  Waits::Clock::time_point WaitEnd(std::chrono::milliseconds limit);

  const TIniFile& ini_;
  ProgramState& state_;
  Shell& shell_;
  MouseButtons& mouse_;
  Dialogs& dialogs_;
  StartLog& record_;
  LastChoice& lastChoice_;
  Waits& waits_;
  Surroundings& here_;
  std::function<const LaunchWording&()> wording_;
  std::optional<Waits::Clock::time_point> waitBudgetEnd_;  // set by the first pause
  bool windowToWaitFor_ = false;  // the program started last tells when its window shows
};

}  // namespace vorl
