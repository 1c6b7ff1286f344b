#include "platform/session/session_bus.h"

#include <gio/gio.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <utility>

#include "platform/xdg/base_dirs.h"

namespace vorl {

std::optional<std::string> SessionBusAddress() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return address;
  const std::string runtime = RuntimeFolder(std::getenv);
  if (runtime.empty()) return std::nullopt;
  std::string socket = runtime + "/bus";
  struct stat st {};
  if (stat(socket.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode)) return std::nullopt;
  return "unix:path=" + socket;
}

namespace {

using ConnectionFinish = GDBusConnection* (*)(GAsyncResult*, GError**);
using ConnectionBegin = std::function<void(GCancellable*, GAsyncReadyCallback, gpointer)>;

// A connection begun by `begin` and finished by `finish`, waited for at most
// `limit` on a context of our own (nothing else runs meanwhile), then
// cancelled; null when it did not come. It never ends the process when the
// bus goes away.
GDBusConnection* ConnectionWithin(std::chrono::milliseconds limit, ConnectionFinish finish, const ConnectionBegin& begin) {
  g_autoptr(GMainContext) context = g_main_context_new();
  g_main_context_push_thread_default(context);
  struct Attempt {
    ConnectionFinish finish;
    bool done = false;
    GDBusConnection* connection = nullptr;
  };
  // Left to the connection attempt if it never finishes.
  auto* attempt = new Attempt{finish};
  g_autoptr(GCancellable) cancellable = g_cancellable_new();
  begin(cancellable,
        [](GObject*, GAsyncResult* result, gpointer data) {
          auto* a = static_cast<Attempt*>(data);
          a->connection = a->finish(result, nullptr);
          a->done = true;
        },
        attempt);
  const gint64 deadline = g_get_monotonic_time() + std::chrono::microseconds(limit).count();
  g_autoptr(GSource) timeout = g_timeout_source_new(static_cast<guint>(limit.count()));
  g_source_set_callback(timeout, [](gpointer) { return G_SOURCE_REMOVE; }, nullptr, nullptr);
  g_source_attach(timeout, context);
  while (!attempt->done && g_get_monotonic_time() < deadline) g_main_context_iteration(context, TRUE);
  g_source_destroy(timeout);
  if (!attempt->done) {
    // The attempt gives up once cancelled; a short wait for it to say so.
    g_cancellable_cancel(cancellable);
    const gint64 grace = g_get_monotonic_time() + 100000;
    while (!attempt->done && g_get_monotonic_time() < grace) {
      if (!g_main_context_iteration(context, FALSE)) g_usleep(1000);
    }
  }
  GDBusConnection* connection = attempt->done ? attempt->connection : nullptr;
  if (attempt->done) delete attempt;
  g_main_context_pop_thread_default(context);
  if (connection) g_dbus_connection_set_exit_on_close(connection, FALSE);
  return connection;
}

}  // namespace

_GDBusConnection* SharedSessionBus(std::chrono::milliseconds limit) {
  return ConnectionWithin(limit, g_bus_get_finish, [](GCancellable* cancellable, GAsyncReadyCallback done,
                                                      gpointer data) {
    g_bus_get(G_BUS_TYPE_SESSION, cancellable, done, data);
  });
}

namespace {

// The bus's Hello call, the first message every client sends.
std::string HelloMessage() {
  std::string m;
  auto align = [&](std::size_t to) { while (m.size() % to) m += '\0'; };
  auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) m += static_cast<char>(v >> (8 * i)); };
  auto field = [&](char code, char type, const std::string& value) {
    align(8);
    m += code;
    m += '\1';
    m += type;
    m += '\0';
    u32(static_cast<std::uint32_t>(value.size()));
    m += value;
    m += '\0';
  };
  m.append("l\1\0\1", 4);  // little end, method call, no flags, version 1
  u32(0);          // no body
  u32(1);          // serial
  u32(0);          // header fields' length, filled in below
  field(1, 'o', "/org/freedesktop/DBus");
  field(6, 's', "org.freedesktop.DBus");
  field(2, 's', "org.freedesktop.DBus");
  field(3, 's', "Hello");
  std::uint32_t fields = static_cast<std::uint32_t>(m.size() - 16);
  for (int i = 0; i < 4; ++i) m[12 + i] = static_cast<char>(fields >> (8 * i));
  align(8);
  return m;
}

// Waits until `fd` can be read or the deadline passes.
bool WaitReadable(int fd, std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd, POLLIN, 0};
    int n = poll(&p, 1, static_cast<int>(left.count()));
    if (n > 0) return true;
    if (n < 0 && errno != EINTR) return false;
  }
}

// A local socket's sockaddr; nothing when the address names none.
std::optional<std::pair<sockaddr_un, socklen_t>> LocalSocket(const std::string& address) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  socklen_t length = 0;
  for (const char* kind : {"unix:path=", "unix:abstract="}) {
    if (address.rfind(kind, 0) != 0) continue;
    std::string rest = address.substr(std::strlen(kind));
    rest = rest.substr(0, rest.find(','));
    if (rest.empty() || rest.size() >= sizeof addr.sun_path - 1 || rest.find('%') != std::string::npos) return std::nullopt;
    bool abstract = kind[5] == 'a';
    std::memcpy(addr.sun_path + (abstract ? 1 : 0), rest.data(), rest.size());
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + rest.size() + (abstract ? 1 : 0));
  }
  if (length == 0 || address.find(';') != std::string::npos) return std::nullopt;
  return std::pair{addr, length};
}

// The EXTERNAL authentication, BEGIN and Hello, all in one go as the
// protocol allows: the bus answers the AUTH line, then takes BEGIN and reads
// Hello.
std::string Handshake() {
  char uid[32];
  std::string hexUid;
  std::snprintf(uid, sizeof uid, "%u", static_cast<unsigned>(getuid()));
  for (const char* c = uid; *c; ++c) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(*c));
    hexUid += hex;
  }
  return std::string(1, '\0') + "AUTH EXTERNAL " + hexUid + "\r\nBEGIN\r\n" + HelloMessage();
}

}  // namespace

std::optional<SickBus> DoWithoutASickBus(std::chrono::milliseconds limit) {
  return DoWithoutASickBus(ProbeSessionBus(limit));
}

std::optional<SickBus> DoWithoutASickBus(SessionBus probed) {
  if (probed == SessionBus::Answers) return std::nullopt;
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  SickBus sick{address ? std::optional<std::string>(address) : std::nullopt};
  setenv("DBUS_SESSION_BUS_ADDRESS", kNoBusAddress, 1);
  return sick;
}

_GDBusConnection* ConnectBusWithin(const std::string& address, std::chrono::milliseconds limit) {
  return ConnectionWithin(limit, g_dbus_connection_new_for_address_finish,
                          [&address](GCancellable* cancellable, GAsyncReadyCallback done, gpointer data) {
                            g_dbus_connection_new_for_address(
                                address.c_str(),
                                static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                                  G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                                nullptr, cancellable, done, data);
                          });
}

SessionBusLook::SessionBusLook(std::chrono::milliseconds limit)
    : limit_(limit), deadline_(std::chrono::steady_clock::now() + limit) {
  address_ = SessionBusAddress();
  if (!address_) {
    outcome_ = SessionBus::Absent;
    return;
  }
  const auto local = LocalSocket(*address_);
  if (!local) return;  // GDBus's to connect, when asked
  outcome_ = SessionBus::Silent;
  fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // A local connect does not wait: the server's backlog takes it or it fails.
  if (fd_ < 0 || connect(fd_, reinterpret_cast<const sockaddr*>(&local->first), local->second) != 0) return;
  const std::string handshake = Handshake();
  sent_ = send(fd_, handshake.data(), handshake.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(handshake.size());
}

SessionBusLook::~SessionBusLook() {
  if (fd_ >= 0) close(fd_);
}

SessionBus SessionBusLook::Outcome() {
  if (outcome_) {
    if (fd_ < 0 || !sent_) return *outcome_;
    // The bus answers when its OK line is followed by Hello's reply.
    std::string reply;
    for (;;) {
      const std::size_t end = reply.find("\r\n");
      if (end != std::string::npos) {
        if (reply.rfind("OK ", 0) != 0) break;
        if (reply.size() > end + 2) {
          outcome_ = SessionBus::Answers;
          break;
        }
      }
      char buf[256];
      if (!WaitReadable(fd_, deadline_)) break;
      const ssize_t n = recv(fd_, buf, sizeof buf, 0);
      if (n <= 0) break;
      reply.append(buf, static_cast<std::size_t>(n));
    }
    close(fd_);
    fd_ = -1;
    return *outcome_;
  }
  // Any other transport goes through GDBus.
  g_autoptr(GDBusConnection) connection = ConnectBusWithin(*address_, limit_);
  outcome_ = connection ? SessionBus::Answers : SessionBus::Silent;
  if (connection) g_dbus_connection_close_sync(connection, nullptr, nullptr);
  return *outcome_;
}

SessionBus ProbeSessionBus(std::chrono::milliseconds limit) { return SessionBusLook(limit).Outcome(); }

bool PeerAnswers(GDBusConnection* bus, const char* name, const char* path, std::chrono::milliseconds limit) {
  if (!bus) return false;
  g_autoptr(GVariant) reply =
      g_dbus_connection_call_sync(bus, name, path, "org.freedesktop.DBus.Peer", "Ping", nullptr, nullptr,
                                  G_DBUS_CALL_FLAGS_NO_AUTO_START, static_cast<int>(limit.count()), nullptr, nullptr);
  return reply != nullptr;
}

}  // namespace vorl
