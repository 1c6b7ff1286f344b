#pragma once
// What an entry's conditions are judged against, at the moment its turn
// comes: the desktop, the kind of session, the machine, the hour, the power.
#include <string>
#include <vector>

#include "platform_api/session.h"

namespace vorl {

class Surroundings {
 public:
  virtual ~Surroundings() = default;
  // The desktops named and the kind of session, as the session was read.
  virtual Session ThisSession() = 0;
  // The machine's node name, as uname(2) gives it.
  virtual std::string HostName() = 0;
  // The local time's hour, 0 to 23.
  virtual int LocalHour() = 0;
  // Mains power is on, or the machine has no battery of its own.
  virtual bool OnMainsPower() = 0;

  // Knows nothing of a session: no desktop, no kind, no name, midnight, on mains.
  static Surroundings& None();
};

class NoSurroundings : public Surroundings {
 public:
  Session ThisSession() override { return {}; }
  std::string HostName() override { return {}; }
  int LocalHour() override { return 0; }
  bool OnMainsPower() override { return true; }
};

inline Surroundings& Surroundings::None() {
  static NoSurroundings none;
  return none;
}

}  // namespace vorl
