#pragma once
// The real session and machine that an entry's conditions are judged against.
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "platform_api/env_lookup.h"
#include "platform_api/surroundings.h"

namespace vorl {

// Where each answer comes from; the defaults are this machine's.
struct SurroundingsSources {
  EnvLookup env;
  std::filesystem::path powerSupplies = "/sys/class/power_supply";
  std::function<std::string()> hostName;  // uname's node name where unset
  std::function<std::tm()> localTime;     // now, in the local time zone, where unset
};

// Every answer from this machine, the session's variables read through `env`.
// Only the variables are named: a braced `{}` for a field would empty its default.
inline SurroundingsSources MachineSources(EnvLookup env) {
  SurroundingsSources sources;
  sources.env = std::move(env);
  return sources;
}

class RealSurroundings : public Surroundings {
 public:
  explicit RealSurroundings(SurroundingsSources sources);
  // This machine's, the session's variables read through `env`.
  explicit RealSurroundings(EnvLookup env) : RealSurroundings(MachineSources(std::move(env))) {}

  std::vector<std::string> CurrentDesktops() override;
  // XDG_SESSION_TYPE where it says x11 or wayland; else the displays offered
  // (a session started from a text console says "tty").
  std::string SessionKind() override;
  std::string HostName() override;
  int LocalHour() override;
  // A supply of type Mains that is online; else whether there is no battery
  // of the machine's own (a wireless mouse's battery is a device's, not the machine's).
  bool OnMainsPower() override;

 private:
  SurroundingsSources sources_;
};

}  // namespace vorl
