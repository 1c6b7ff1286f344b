#pragma once
// The real session and machine that an entry's conditions are judged against.
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "platform_api/env_lookup.h"
#include "platform_api/session.h"
#include "platform_api/surroundings.h"

namespace vorl {

// Where each answer comes from; the defaults are this machine's.
struct SurroundingsSources {
  Session session;
  std::filesystem::path powerSupplies = "/sys/class/power_supply";
  std::function<std::string()> hostName;  // uname's node name where unset
  std::function<std::tm()> localTime;     // now, in the local time zone, where unset
};

// Every answer from this machine, in `session`.
// Only the session is named: a braced `{}` for a field would empty its default.
inline SurroundingsSources MachineSources(Session session) {
  SurroundingsSources sources;
  sources.session = std::move(session);
  return sources;
}

class RealSurroundings : public Surroundings {
 public:
  explicit RealSurroundings(SurroundingsSources sources);
  // This machine's, in `session`.
  explicit RealSurroundings(Session session) : RealSurroundings(MachineSources(std::move(session))) {}

  Session ThisSession() override { return sources_.session; }
  std::string HostName() override;
  int LocalHour() override;
  // A supply of type Mains that is online; else whether there is no battery
  // of the machine's own (a wireless mouse's battery is a device's, not the machine's).
  bool OnMainsPower() override;

 private:
  SurroundingsSources sources_;
};

}  // namespace vorl
