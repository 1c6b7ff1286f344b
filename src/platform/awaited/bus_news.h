#pragma once
// Tells that a bus has delivered one of the signals wanted: a descriptor that
// becomes readable, so a wait is told rather than asking again and again.
// Each signal is asked for from its sender alone, so the bus drops forged
// ones; and once told, the bus is asked for no more until what was told has
// been looked at, so a flood, even from the sender itself, costs a few
// messages per look instead of all of them.
#include <chrono>
#include <string>
#include <vector>

struct _GDBusConnection;

namespace vorl {

struct BusSignal {
  std::string sender;  // a unique name, or the bus's own
  std::string path;
  std::string interface;
  std::string member;
  std::string arg0;  // empty: any
};

class BusNews {
 public:
  // Asks `bus` for the signals within `limit`; where it does not take the
  // request, Descriptor() is -1 and the wait falls back on looking.
  BusNews(_GDBusConnection* bus, std::vector<BusSignal> wanted, std::chrono::milliseconds limit);
  ~BusNews();
  BusNews(const BusNews&) = delete;
  BusNews& operator=(const BusNews&) = delete;

  int Descriptor() const;
  // Before a look: empties the descriptor and asks for the signals again
  // where they were told, so what comes after is told.
  void Take();

  // What the bus's filter keeps, on GDBus's own thread.
  struct Shared;

 private:
  void Drop();

  _GDBusConnection* bus_ = nullptr;
  Shared* shared_ = nullptr;  // owned by the bus's filter once it is added
  unsigned filter_ = 0;
  std::chrono::milliseconds limit_;
};

}  // namespace vorl
