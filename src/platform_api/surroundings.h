#pragma once
// What an entry's conditions are judged against, at the moment its turn
// comes: the desktop, the kind of session, the machine, the hour, the power.
#include <string>
#include <vector>

namespace vorl {

class Surroundings {
 public:
  virtual ~Surroundings() = default;
  // The names XDG_CURRENT_DESKTOP lists, in order; none where it is unset.
  virtual std::vector<std::string> CurrentDesktops() = 0;
  // "x11" or "wayland"; empty where neither can be told.
  virtual std::string SessionKind() = 0;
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
  std::vector<std::string> CurrentDesktops() override { return {}; }
  std::string SessionKind() override { return {}; }
  std::string HostName() override { return {}; }
  int LocalHour() override { return 0; }
  bool OnMainsPower() override { return true; }
};

inline Surroundings& Surroundings::None() {
  static NoSurroundings none;
  return none;
}

}  // namespace vorl
