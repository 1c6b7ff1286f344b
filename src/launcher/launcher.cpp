#include "launcher/launcher.h"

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

}  // namespace

void Launcher::BeginStart(StartedBy how) {
  const std::string& name = state_.Selected;
  record_.Note("start configuration=" + LogQuoted(name) + " by=" + Name(how));
  if (!ini_.ReadBool(kOptionsSection, kRememberLastKey, false)) return;
  std::string error = lastChoice_.Write(name);
  if (!error.empty()) record_.Note("not-remembered configuration=" + LogQuoted(name) + " error=" + LogQuoted(error));
}

void Launcher::RunConfiguration() {
  const std::string configuration = state_.Selected;
  const int showMode = ini_.ReadBool(kOptionsSection, kStartMinimizedKey, false)
                           ? SW_SHOWMINIMIZED
                           : SW_SHOW;
  for (const std::string& key : ListLaunchEntries(ini_, configuration)) {
    StartEntry(configuration, key, showMode);
  }
}

void Launcher::StartEntry(const std::string& configuration, const std::string& key,
                          int showMode) {
  // Read now: an edit made while an earlier entry's box was open counts.
  std::string value = ini_.ReadString(configuration, key, kNone);
  const std::string where = " entry=" + LogQuoted(key) + " configuration=" + LogQuoted(configuration);
  if (value == kNone) {
    record_.Note("passed-over" + where + " value=NONE");
    return;
  }
  std::optional<ParsedEntry> entry = ParseLaunchEntry(value);
  if (!entry) {
    record_.Note("malformed" + where);
    dialogs_.MessageDlg(MalformedEntryMessage(key, configuration), kMalformedEntryHelpContext);
    return;
  }
  std::uint16_t result = shell_.ShellExecute(entry->program, entry->parameters, showMode);
  if (result < 32) {
    record_.Note("refused program=" + LogQuoted(entry->program) + " result=" + std::to_string(result));
  }
  if (result == shell_result::kNoAssociation) {
    dialogs_.MessageDlg(NoAssociationMessage(entry->program), kNoAssociationHelpContext);
  } else if (result < 32) {
    dialogs_.MessageDlg(ShellErrorMessage(result, entry->program), kShellErrorHelpContext);
  }
}

void Launcher::ApplySwapMouse() {
  mouse_.SwapMouseButton(ReadSwapMouse(ini_, state_.Selected));
}

void Launcher::RunCommonConfiguration() {
  std::string common = ini_.ReadString(kOptionsSection, kCommonKey, kNone);
  if (common == kNone) return;
  state_.Selected = common;
  record_.Note("common configuration=" + LogQuoted(common));
  RunConfiguration();
}

}  // namespace vorl
