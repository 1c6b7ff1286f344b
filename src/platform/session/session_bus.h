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

// The session bus connection GIO shares within this process, a new
// reference, or null. It never ends the process when the bus goes away, as
// GIO's default would: a login program still has programs to start then.
// Whoever asks first must ask here, and hold it while GIO may use it.
_GDBusConnection* SharedSessionBus();

// Whether `name`'s object at `path` answers a Ping on `bus` within `limit`;
// `name` is not started for the asking.
bool PeerAnswers(_GDBusConnection* bus, const char* name, const char* path, std::chrono::milliseconds limit);

}  // namespace vorl
