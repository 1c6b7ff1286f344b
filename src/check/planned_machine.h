#pragma once
// The machine vorlcheck plans for: this one as it is, or as an administrator
// names another (--desktop, --session, --host, --at, --power); each option
// replaces only what it names, and the rest is read here.
#include <optional>
#include <string>
#include <vector>

#include "platform/surroundings/real_surroundings.h"
#include "platform_api/session.h"
#include "platform_api/surroundings.h"

namespace vorl {

struct MachineAsked {
  std::optional<std::vector<std::string>> desktops;  // --desktop A:B
  std::optional<SessionKind> kind;                   // --session x11|wayland
  std::optional<std::string> host;                   // --host NAME
  std::optional<int> hour;                           // --at HH:MM
  std::optional<bool> onMains;                       // --power ac|battery
};

// Takes `option` (--desktop …) with its `value` into `asked`; false when it
// is none of them. `error` says what cannot be read in a value.
bool TakeMachineOption(const std::string& option, const std::string& value, MachineAsked& asked, std::string& error);

// The session here with what was asked put in.
Session SessionAsked(const MachineAsked& asked, const EnvLookup& env);

class PlannedMachine : public Surroundings {
 public:
  PlannedMachine(const MachineAsked& asked, const EnvLookup& env)
      : asked_(asked), session_(SessionAsked(asked, env)), here_(session_) {}
  const Session& session() const { return session_; }
  // The session as it is here: no desktop or session kind named instead.
  bool SessionAsIs() const { return !asked_.desktops && !asked_.kind; }

  Session ThisSession() override { return session_; }
  std::string HostName() override { return asked_.host ? *asked_.host : here_.HostName(); }
  int LocalHour() override { return asked_.hour ? *asked_.hour : here_.LocalHour(); }
  bool OnMainsPower() override { return asked_.onMains ? *asked_.onMains : here_.OnMainsPower(); }

 private:
  MachineAsked asked_;
  Session session_;
  RealSurroundings here_;
};

}  // namespace vorl
