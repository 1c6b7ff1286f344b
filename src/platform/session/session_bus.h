#pragma once
// The session bus as the chooser finds it at start, before Qt touches it: a
// bus that takes a connection but never answers would hang Qt's start, and
// with no bus at all Qt and GIO would start a bus daemon that stays behind.
#include <chrono>
#include <optional>
#include <string>

struct _GDBusConnection;

namespace vorl {

enum class SessionBus { Answers, Absent, Silent };

// Where the session bus is: $DBUS_SESSION_BUS_ADDRESS, else the socket
// $XDG_RUNTIME_DIR/bus when there is one; none otherwise.
std::optional<std::string> SessionBusAddress();

// Connects and waits at most `limit` for the bus to take us on.
SessionBus ProbeSessionBus(std::chrono::milliseconds limit);

// The same look, begun at once and its outcome read when asked for, so that
// other work goes on while the bus answers. The environment is read at the
// start.
class SessionBusLook {
 public:
  explicit SessionBusLook(std::chrono::milliseconds limit);
  ~SessionBusLook();
  SessionBusLook(const SessionBusLook&) = delete;
  SessionBusLook& operator=(const SessionBusLook&) = delete;

  // Waits until the bus has answered, or `limit` from the start has passed.
  SessionBus Outcome();

 private:
  std::chrono::milliseconds limit_;
  std::chrono::steady_clock::time_point deadline_;
  std::optional<std::string> address_;
  std::optional<SessionBus> outcome_;  // none: to be asked of GDBus
  int fd_ = -1;
  bool sent_ = false;
};

// An address that fails at once without starting anything, for this process
// only when its bus is absent or silent.
inline constexpr const char* kNoBusAddress = "unix:path=/dev/null/no-session-bus";

// A message bus connection at `address` (authenticated, Hello answered)
// made within `limit`, a new reference; null when the bus did not take us
// on by then. The bus going away never ends the process.
_GDBusConnection* ConnectBusWithin(const std::string& address, std::chrono::milliseconds limit);

// A login program must not hang on a sick session bus, nor leave a bus
// daemon behind when there is none: where the bus does not answer within
// `limit`, this process does without it from now on (kNoBusAddress).
// The address as it was when the bus is done without; none when it answers.
struct SickBus {
  std::optional<std::string> address;  // DBUS_SESSION_BUS_ADDRESS as it was; none when unset
};
std::optional<SickBus> DoWithoutASickBus(std::chrono::milliseconds limit);
// The same for a bus already looked at.
std::optional<SickBus> DoWithoutASickBus(SessionBus probed);

// The session bus connection GIO shares within this process, a new
// reference, or null when it does not come within `limit` (a bus that
// answered at start may stall since). It never ends the process when the bus
// goes away, as GIO's default would: a login program still has programs to
// start then. Whoever asks first must ask here, and hold it while GIO may
// use it.
_GDBusConnection* SharedSessionBus(std::chrono::milliseconds limit = std::chrono::seconds(1));

// Whether `name`'s object at `path` answers a Ping on `bus` within `limit`;
// `name` is not started for the asking.
bool PeerAnswers(_GDBusConnection* bus, const char* name, const char* path, std::chrono::milliseconds limit);

}  // namespace vorl
