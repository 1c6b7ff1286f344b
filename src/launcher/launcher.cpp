/*
 * Runs a start sequence: it records the choice, starts the entries of the selected configuration
 * one by one, sets the mouse buttons and then runs the Common configuration. The steps share
 * state_.Selected, which RunCommonConfiguration overwrites, so whatever concerns the chosen
 * configuration must come before it. Between entries, windowToWaitFor_ carries whether the program
 * just started has a window the next entry can wait for. All waits and delays draw on one time
 * budget, which begins with the first pause.
 */
#include "launcher/launcher.h"

#include <algorithm>

#include "launcher/entry_options.h"
#include "launcher/launch_entry.h"
#include "launcher/launch_messages.h"
#include "profile/catalogue.h"
#include "profile/profile_names.h"

namespace vorl {
namespace {

const char* Name(StartedBy how) {
  switch (how) {
    case StartedBy::Count: return "count";
    case StartedBy::DoubleClick: return "double-click";
    case StartedBy::Enter: return "enter";
  }
  return "count";
}

std::string Milliseconds(Waits::Clock::duration span) {
  return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(span).count());
}

// How long the entry of `value` waits for the window of the one before it; none when it does not.
std::optional<std::chrono::seconds> AwaitsWindow(const std::string& value) {
  // An entry that is NONE or malformed will start nothing, so the program before it need not be
  // watched on its account.
  if (value == kNone || !ParseLaunchEntry(value)) return std::nullopt;
  const EntryOptions options = ParseEntryOptions(value);
  if (std::find(options.after.begin(), options.after.end(), Awaited::Window) == options.after.end()) {
    return std::nullopt;
  }
  return std::chrono::seconds(options.timeoutSeconds);
}

}  // namespace

void Launcher::BeginStart(StartedBy how) {
  const std::string& name = state_.Selected;
  record_.Note(StartEvent("start").Name("configuration", name).Word("by", Name(how)));
  if (!ini_.ReadBool(kOptionsSection, kRememberLastKey, false)) return;
  // A failed write is only recorded; the start goes on.
  std::string error = lastChoice_.Write(name);
  if (!error.empty()) record_.Note(StartEvent("not-remembered").Name("configuration", name).Name("error", error));
}

void Launcher::RunConfiguration() {
  // A copy, so that the run keeps to one configuration even if Selected changes meanwhile.
  const std::string configuration = state_.Selected;
  const int showMode = ini_.ReadBool(kOptionsSection, kStartMinimizedKey, false)
                           ? SW_SHOWMINIMIZED
                           : SW_SHOW;
  const std::vector<std::string> keys = ListLaunchEntries(ini_, configuration);
  if (ProfileService::LeftOut left = ini_.KeysLeftOut(configuration); left.count > 0) {
    record_.Note(StartEvent("left-out")
                     .Name("configuration", configuration)
                     .Word("entries", std::to_string(left.count))
                     .Name("first", left.first)
                     .Name("why", "the key list holds " + std::to_string(kProfileKeyListBuffer) + " bytes"));
  }
  // The first entry here must not wait for a window left over from a configuration run earlier.
  windowToWaitFor_ = false;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // An entry that waits for its predecessor's window has that window
    // watched, for as long as it waits.
    std::optional<std::chrono::seconds> tell;
    // Watching has to be asked for when a program is started, hence the look ahead: if the second
    // entry awaits a window with a timeout of 5, the first is started with a `tell` of 5 seconds.
    if (i + 1 < keys.size()) tell = AwaitsWindow(ini_.ReadString(configuration, keys[i + 1], kNone));
    StartEntry(configuration, keys[i], showMode, tell);
  }
}

// Checks run from cheap to slow: the value, its conditions, whether an optional program is there,
// and only then the waits and the start. Each early return before the start clears
// windowToWaitFor_, so that the next entry does not wait for the window of a program further back.
void Launcher::StartEntry(const std::string& configuration, const std::string& key,
                          int showMode, std::optional<std::chrono::seconds> tell) {
  const bool tellShown = tell.has_value();
  record_.EntryBegins(key, configuration);
  // Read now: an edit made while an earlier entry's box was open counts.
  std::string value = ini_.ReadString(configuration, key, kNone);
  // Which entry of which configuration, as every event of it names them.
  auto about = [&](const char* what) { return StartEvent(what).Name("entry", key).Name("configuration", configuration); };
  if (value == kNone) {
    windowToWaitFor_ = false;
    record_.Note(about("passed-over").Word("value", "NONE"));
    return;
  }
  std::optional<ParsedEntry> entry = ParseLaunchEntry(value);
  if (!entry) {
    windowToWaitFor_ = false;
    record_.Note(about("malformed"));
    dialogs_.MessageDlg(MalformedEntryMessage(key, configuration, wording_()), kMalformedEntryHelpContext);
    return;
  }
  const EntryOptions options = ParseEntryOptions(value);
  if (const EntryCondition* unmet = FirstUnmet(options.conditions, here_)) {
    windowToWaitFor_ = false;
    record_.Note(about("passed-over").Name("condition", unmet->word));
    return;
  }
  // A program that is not there is passed over before any wait for it.
  if (options.optional) {
    // Only a refusal that OptionalPassesOver accepts ends the entry here; with any other the start
    // is still tried, and its own result is reported below.
    if (auto refusal = shell_.RefusalAhead(entry->program, entry->parameters); refusal && OptionalPassesOver(*refusal)) {
      windowToWaitFor_ = false;
      record_.Note(about("passed-over").Flag("optional").Name("program", entry->program).Word("result", std::to_string(*refusal)));
      return;
    }
  }
  // Must come before windowToWaitFor_ is set anew below: until then it speaks of the previous
  // program, which is the one to wait for.
  WaitBefore(options, key, configuration);
  WindowWish wish{options.workspace, tellShown, tell};
  std::uint16_t result =
      shell_.ShellExecute(entry->program, entry->parameters, options.showMode.value_or(showMode), wish);
  // Results below 32 are failures, and a program that did not start has no window to wait for.
  windowToWaitFor_ = tellShown && result >= 32;
  // Asked again because the check ahead may have found nothing, or the program may have gone
  // during the wait. No box is shown for it.
  if (options.optional && OptionalPassesOver(result)) {
    record_.Note(about("passed-over").Flag("optional").Name("program", entry->program).Word("result", std::to_string(result)));
    return;
  }
  if (result < 32) {
    record_.Note(StartEvent("refused").Name("program", entry->program).Word("result", std::to_string(result)));
  }
  if (result == shell_result::kNoAssociation) {
    dialogs_.MessageDlg(NoAssociationMessage(entry->program, wording_()), kNoAssociationHelpContext);
  } else if (result < 32) {
    dialogs_.MessageDlg(ShellErrorMessage(result, entry->program, wording_()), kShellErrorHelpContext);
  }
}

// Waits run one after another, each with the full timeout: two of 30 seconds can take 60. One that
// times out does not keep the entry from starting.
void Launcher::WaitBefore(const EntryOptions& options, const std::string& key, const std::string& configuration) {
  const std::chrono::milliseconds timeout = std::chrono::seconds(options.timeoutSeconds);
  auto of = [&](StartEvent event) { return event.Name("entry", key).Name("configuration", configuration); };
  for (Awaited what : options.after) {
    auto waitEvent = [&](const char* event) { return of(StartEvent(event).Word("for", AwaitedName(what))); };
    // Tested before Met, which counts CannotTell as met and would let the entry pass with nothing
    // in the record.
    if (what == Awaited::Window && (!windowToWaitFor_ || shell_.LastProgramWindow() == WindowShown::CannotTell)) {
      record_.Note(waitEvent("not-waited").Name("why", "no window of the program before it can be watched"));
      continue;
    }
    if (Met(what)) continue;
    const auto since = waits_.Now();
    record_.Note(waitEvent("waiting").Word("timeout", std::to_string(options.timeoutSeconds)));
    bool met = WaitFor(what, timeout);
    const std::string ms = Milliseconds(waits_.Now() - since);
    // Watching can also fail during the wait. Met then ends it early, and this keeps it from being
    // recorded as a window that showed.
    if (met && what == Awaited::Window && shell_.LastProgramWindow() == WindowShown::CannotTell) {
      record_.Note(waitEvent("not-waited").Word("ms", ms).Name("why", "the window of the program before it could not be watched"));
    } else {
      record_.Note(waitEvent(met ? "waited" : "timed-out").Word("ms", ms));
    }
  }
  if (options.delaySeconds > 0) {
    const auto since = waits_.Now();
    Delay(std::chrono::seconds(options.delaySeconds));
    record_.Note(of(StartEvent("delayed")).Word("ms", Milliseconds(waits_.Now() - since)));
  }
}

// For a window, anything but NotYet counts as met, CannotTell included, so that a wait ends when
// there is nothing more to learn.
bool Launcher::Met(Awaited what) {
  switch (what) {
    case Awaited::Tray: return waits_.TrayPresent();
    case Awaited::Network: return waits_.NetworkUp();
    case Awaited::Window: return shell_.LastProgramWindow() != WindowShown::NotYet;
  }
  return true;
}

// The first call fixes the end of the budget for this Launcher, and later calls only cut their
// limit to it. With a first pause at 12:00 the budget ends at 12:10, so a 30-second wait begun at
// 12:09:50 gets 10 seconds.
Waits::Clock::time_point Launcher::WaitEnd(std::chrono::milliseconds limit) {
  const auto now = waits_.Now();
  if (!waitBudgetEnd_) {
    waitBudgetEnd_ = now + kLongestSequenceWait;
    // The choice is made; only the waiting is left to see.
    waits_.HideChooser();
  }
  return std::min(now + limit, *waitBudgetEnd_);
}

bool Launcher::WaitFor(Awaited what, std::chrono::milliseconds limit) {
  const auto end = WaitEnd(limit);
  for (;;) {
    // Asked before the clock is, so that something already there counts as met even when the
    // budget is used up.
    if (Met(what)) return true;
    const auto now = waits_.Now();
    if (now >= end) return false;
    // Rounded up: with 0.4 ms left, rounding down would ask for pauses of 0 ms and spin until the
    // end. The loop asks again after each pause, whatever ended it.
    waits_.PauseForNews(what, std::chrono::ceil<std::chrono::milliseconds>(end - now));
  }
}

void Launcher::Delay(std::chrono::milliseconds span) {
  const auto end = WaitEnd(span);
  // The clock decides, not the number of pauses, so a pause that returns early does not shorten
  // the delay.
  for (auto now = waits_.Now(); now < end; now = waits_.Now()) {
    waits_.Pause(std::chrono::ceil<std::chrono::milliseconds>(end - now));
  }
}

void Launcher::ApplySwapMouse() {
  // With no profile to read there is no setting to apply: the user's stays.
  if (!ini_.Readable()) {
    record_.Note(StartEvent("mouse").Flag("left-alone").Name("why", "no profile could be read"));
    return;
  }
  if (!ini_.HoldsASection()) {
    record_.Note(StartEvent("mouse").Flag("left-alone").Name("why", "the profile holds no section"));
    return;
  }
  mouse_.SwapMouseButton(ReadSwapMouse(ini_, state_.Selected));
}

void Launcher::StartAsTheCountEnds() {
  BeginStart(StartedBy::Count);
  RunConfiguration();
  // Has to stay ahead of the Common configuration, or the setting would be read for Common instead
  // of the chosen one.
  ApplySwapMouse();
  RunCommonConfiguration();
}

void Launcher::StartAsChosen(StartedBy how, const std::function<void()>& mouseSet) {
  BeginStart(how);
  ApplySwapMouse();
  mouseSet();
  RunConfiguration();
  RunCommonConfiguration();
}

void Launcher::RunCommonConfiguration() {
  std::string common = ini_.ReadString(kOptionsSection, kCommonKey, kNone);
  if (common == kNone) return;
  // Selected stays on Common afterwards. BeginStart is not called for it, so the remembered choice
  // remains the user's own.
  state_.Selected = common;
  record_.Note(StartEvent("common").Name("configuration", common));
  RunConfiguration();
}

}  // namespace vorl
