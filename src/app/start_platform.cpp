/*
 * Builds what a start needs apart from a window, in two steps. The constructor sets up the claim
 * and the look at the bus. Complete() then takes the bus's answer, adjusts the environment and
 * creates the shell and the mouse, which are empty until then. HeldByAnother() collects the
 * claim's outcome.
 */
#include "app/start_platform.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/helper_path.h"
#include "app/window_route.h"

namespace vorl {

bool DisplayOffered() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

StartPlatform::StartPlatform(ClaimUnderway::Where claim)
    : displayAnswers(std::getenv, "vorlboot", "nothing was started", 1),
      claiming(std::getenv, claim),
      bus(std::chrono::milliseconds(1000)),
      profile([this](const std::string& path, const std::string& why) {
        // The record is declared before the profile, so it exists whenever this runs.
        record.Note("passed over the profile " + path + ": " + why);
      }),
      lastChoice(std::getenv),
      session(ReadSession(std::getenv)),
      surroundings(session) {}

void StartPlatform::Complete() {
  const SessionBus answered = bus.Outcome();
  // Must precede the setenv below: changing the environment while another thread reads it is a
  // data race.
  claiming.AwaitEnvironmentRead();
  // The programs started get the session's address as it was.
  std::vector<EnvOverride> childEnv;
  if (auto sick = DoWithoutASickBus(answered)) {
    childEnv.push_back({"DBUS_SESSION_BUS_ADDRESS", sick->address});
  }
  if (auto platform = ChooserQpaPlatform(session, std::getenv("QT_QPA_PLATFORM"))) {
    setenv("QT_QPA_PLATFORM", platform->c_str(), 1);
    // The programs started choose their own platform, as the session has it.
    childEnv.push_back({"QT_QPA_PLATFORM", std::nullopt});
  }
  shell.emplace(MinimizeHelperPath(), contract::kMinimizeLimit.count(), std::move(childEnv), record,
                WorkspaceHelperPath(), session);
  // Takes the address of the shell's units, so the shell comes first; declared later, the mouse is
  // also destroyed first.
  mouse.emplace(ButtonsHelperPath(), &shell->Units(), record, session);
}

bool StartPlatform::HeldByAnother() {
  const DisplayClaim& claim = claiming.Made();
  if (claim.outcome() == DisplayClaim::Outcome::HeldByAnother) {
    std::fputs("vorlboot: one is already running for this user and display; this one starts nothing\n", stderr);
    return true;
  }
  // Not fatal: the start goes on without a claim.
  if (claim.outcome() == DisplayClaim::Outcome::NotPossible) {
    record.Note("no-claim display=" + LogQuoted(ClaimedDisplay(std::getenv)) + " why=" + LogQuoted(claim.why()));
  }
  return false;
}

}  // namespace vorl
