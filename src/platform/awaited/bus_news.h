#pragma once
// Tells that a bus has delivered one of the signals wanted: a descriptor that
// becomes readable, so a wait is told rather than asking again and again.
#include <chrono>
#include <string>
#include <vector>

struct _GDBusConnection;

namespace vorl {

struct BusSignal {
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
  // Empties the descriptor: what it told has been looked at.
  void Take();

  // What the bus's filter keeps, on GDBus's own thread.
  struct Shared;

 private:
  _GDBusConnection* bus_ = nullptr;
  Shared* shared_ = nullptr;  // owned by the bus's filter once it is added
  unsigned filter_ = 0;
  std::vector<std::string> rules_;
};

}  // namespace vorl
