/*
 * Finds the session bus from the environment and learns, within a limit, whether it answers. The
 * probe starts an asynchronous connection on a private main context and turns that context by hand
 * until the callback marks the Probe done or the deadline passes. An attempt that is late gets
 * cancelled and a short grace period.
 */
#include "platform/session_bus.h"

#include <gio/gio.h>
#include <sys/stat.h>

#include <cstdlib>

namespace vorl {

std::optional<std::string> SessionBusAddress() {
  // An address set in the environment is returned as it is, unchecked; an empty one counts as
  // unset.
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return address;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) return std::nullopt;
  std::string socket = std::string(runtime) + "/bus";
  struct stat st {};
  if (stat(socket.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode)) return std::nullopt;
  return "unix:path=" + socket;
}

SessionBus ProbeSessionBus(std::chrono::milliseconds limit) {
  std::optional<std::string> address = SessionBusAddress();
  if (!address) return SessionBus::Absent;

  // A context of our own: nothing else runs while we wait.
  GMainContext* context = g_main_context_new();
  // Async GIO calls deliver to the context that is the thread's default when they start, so this
  // comes before the connection call and is undone at the end.
  g_main_context_push_thread_default(context);
  struct Probe {
    bool done = false;
    GDBusConnection* connection = nullptr;
  };
  // Left to the connection attempt if it never finishes.
  auto* probe = new Probe;
  GCancellable* cancellable = g_cancellable_new();
  g_dbus_connection_new_for_address(
      address->c_str(),
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, cancellable,
      [](GObject*, GAsyncResult* result, gpointer data) {
        auto* p = static_cast<Probe*>(data);
        p->connection = g_dbus_connection_new_for_address_finish(result, nullptr);
        p->done = true;
      },
      probe);
  const gint64 deadline = g_get_monotonic_time() + std::chrono::microseconds(limit).count();
  // The loop below blocks while nothing is ready; this source only wakes it at the limit so that
  // the deadline gets checked.
  GSource* timeout = g_timeout_source_new(static_cast<guint>(limit.count()));
  g_source_set_callback(timeout, [](gpointer) { return G_SOURCE_REMOVE; }, nullptr, nullptr);
  g_source_attach(timeout, context);
  while (!probe->done && g_get_monotonic_time() < deadline) g_main_context_iteration(context, TRUE);
  g_source_destroy(timeout);
  g_source_unref(timeout);
  if (!probe->done) {
    // The attempt gives up once cancelled; a short wait for it to say so.
    g_cancellable_cancel(cancellable);
    // The timeout source is gone, so a blocking iteration might never wake: this polls with 1 ms
    // sleeps for about 100 ms.
    const gint64 grace = g_get_monotonic_time() + 100000;
    while (!probe->done && g_get_monotonic_time() < grace) {
      if (!g_main_context_iteration(context, FALSE)) g_usleep(1000);
    }
  }
  bool answers = probe->done && probe->connection != nullptr;
  if (probe->connection) {
    g_dbus_connection_close_sync(probe->connection, nullptr, nullptr);
    g_object_unref(probe->connection);
  }
  if (probe->done) delete probe;
  g_object_unref(cancellable);
  g_main_context_pop_thread_default(context);
  g_main_context_unref(context);
  return answers ? SessionBus::Answers : SessionBus::Silent;
}

}  // namespace vorl
