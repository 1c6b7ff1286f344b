/*
 * Turns chosen D-Bus signals into a readable eventfd. The constructor installs a filter on the
 * connection, then asks the bus for each signal; the filter adds to the eventfd's counter when a
 * message matches, and Take sets it back to zero on the caller's side. The two sides meet only in
 * Shared, which is freed when the filter is let go, so the BusNews never deletes it.
 */
#include "platform/awaited/bus_news.h"

#include <gio/gio.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace vorl {

// The filter runs on GDBus's own thread and may outlive the BusNews: it
// keeps what it reads until the bus lets it go.
struct BusNews::Shared {
  int descriptor = -1;
  std::vector<BusSignal> wanted;
  ~Shared() {
    if (descriptor >= 0) close(descriptor);
  }
};

namespace {

std::string MatchRule(const BusSignal& s) {
  std::string rule = "type='signal',path='" + s.path + "',interface='" + s.interface + "',member='" + s.member + "'";
  if (!s.arg0.empty()) rule += ",arg0='" + s.arg0 + "'";
  return rule;
}

// The filter sees whatever arrives on the connection, signals other users of it asked for
// included, so the fields are compared again here. A missing header becomes an empty string, as a
// std::string must not be compared with null.
bool Matches(GDBusMessage* message, const BusSignal& s) {
  if (s.path != (g_dbus_message_get_path(message) ?: "")) return false;
  if (s.interface != (g_dbus_message_get_interface(message) ?: "")) return false;
  if (s.member != (g_dbus_message_get_member(message) ?: "")) return false;
  if (s.arg0.empty()) return true;
  const char* arg0 = g_dbus_message_get_arg0(message);
  return arg0 && s.arg0 == arg0;
}

GDBusMessage* Filter(GDBusConnection*, GDBusMessage* message, gboolean incoming, gpointer data) {
  auto* shared = static_cast<BusNews::Shared*>(data);
  if (incoming && g_dbus_message_get_message_type(message) == G_DBUS_MESSAGE_TYPE_SIGNAL) {
    for (const BusSignal& s : shared->wanted) {
      if (!Matches(message, s)) continue;
      const std::uint64_t one = 1;
      // A full counter has told already.
      (void)!write(shared->descriptor, &one, sizeof one);
      // One count per message is enough, even where several wanted signals match it.
      break;
    }
  }
  // Handing the message back lets GDBus deliver it as usual; null would drop it.
  return message;
}

bool AddMatch(GDBusConnection* bus, const std::string& rule, std::chrono::milliseconds limit) {
  g_autoptr(GVariant) reply = g_dbus_connection_call_sync(
      bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "AddMatch",
      g_variant_new("(s)", rule.c_str()), nullptr, G_DBUS_CALL_FLAGS_NONE, static_cast<int>(limit.count()), nullptr,
      nullptr);
  return reply != nullptr;
}

}  // namespace

BusNews::BusNews(GDBusConnection* bus, std::vector<BusSignal> wanted, std::chrono::milliseconds limit) {
  if (!bus) return;
  const int descriptor = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (descriptor < 0) return;
  bus_ = G_DBUS_CONNECTION(g_object_ref(bus));
  shared_ = new Shared{descriptor, std::move(wanted)};
  // The filter first: a signal sent as the match is added is not missed.
  filter_ = g_dbus_connection_add_filter(bus_, Filter, shared_, [](gpointer data) {
    delete static_cast<Shared*>(data);
  });
  // The limit holds for each request, so three signals can take nearly three limits. One refusal
  // gives up the whole watch: removing the filter gets Shared freed and its descriptor closed, so
  // only the pointer is cleared here. Rules already added stay in rules_ for the destructor to
  // remove.
  for (const BusSignal& s : shared_->wanted) {
    std::string rule = MatchRule(s);
    if (!AddMatch(bus_, rule, limit)) {
      g_dbus_connection_remove_filter(bus_, filter_);
      filter_ = 0;
      shared_ = nullptr;
      break;
    }
    rules_.push_back(std::move(rule));
  }
}

BusNews::~BusNews() {
  if (!bus_) return;
  // Not waited for: a bus that has stopped answering holds nothing up.
  for (const std::string& rule : rules_) {
    g_dbus_connection_call(bus_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                           "RemoveMatch", g_variant_new("(s)", rule.c_str()), nullptr, G_DBUS_CALL_FLAGS_NONE, 1000,
                           nullptr, nullptr, nullptr);
  }
  if (filter_) g_dbus_connection_remove_filter(bus_, filter_);
  g_clear_object(&bus_);
}

int BusNews::Descriptor() const { return shared_ ? shared_->descriptor : -1; }

void BusNews::Take() {
  std::uint64_t count = 0;
  if (shared_) (void)!read(shared_->descriptor, &count, sizeof count);
}

}  // namespace vorl
