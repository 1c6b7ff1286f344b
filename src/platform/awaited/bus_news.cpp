#include "platform/awaited/bus_news.h"

#include <gio/gio.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <mutex>

namespace vorl {

// The filter runs on GDBus's own thread and may outlive the BusNews: it
// keeps what it reads until the bus lets it go.
struct BusNews::Shared {
  int descriptor = -1;
  std::vector<BusSignal> wanted;
  std::vector<std::string> rules;
  // The bus sends the signals: set before they are asked for, cleared by
  // whoever asks the bus to stop.
  std::atomic<bool> listening{false};
  // The bus is asked to stop only after every request to send has gone, or
  // it would go on sending what was asked for after the stop. Never held
  // over a round trip: the filter takes it.
  std::mutex asking;
  bool askingNow = false;
  bool stopOnceAsked = false;
  ~Shared() {
    if (descriptor >= 0) close(descriptor);
  }
};

namespace {

std::string MatchRule(const BusSignal& s) {
  std::string rule = "type='signal',sender='" + s.sender + "',path='" + s.path + "',interface='" + s.interface +
                     "',member='" + s.member + "'";
  if (!s.arg0.empty()) rule += ",arg0='" + s.arg0 + "'";
  return rule;
}

bool Matches(GDBusMessage* message, const BusSignal& s) {
  if (s.sender != (g_dbus_message_get_sender(message) ?: "")) return false;
  if (s.path != (g_dbus_message_get_path(message) ?: "")) return false;
  if (s.interface != (g_dbus_message_get_interface(message) ?: "")) return false;
  if (s.member != (g_dbus_message_get_member(message) ?: "")) return false;
  if (s.arg0.empty()) return true;
  const char* arg0 = g_dbus_message_get_arg0(message);
  return arg0 && s.arg0 == arg0;
}

// Not waited for: a bus that has stopped answering holds nothing up.
void RemoveMatches(GDBusConnection* bus, const std::vector<std::string>& rules) {
  for (const std::string& rule : rules) {
    g_dbus_connection_call(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                           "RemoveMatch", g_variant_new("(s)", rule.c_str()), nullptr, G_DBUS_CALL_FLAGS_NONE, 1000,
                           nullptr, nullptr, nullptr);
  }
}

GDBusMessage* Filter(GDBusConnection* bus, GDBusMessage* message, gboolean incoming, gpointer data) {
  auto* shared = static_cast<BusNews::Shared*>(data);
  if (incoming && g_dbus_message_get_message_type(message) == G_DBUS_MESSAGE_TYPE_SIGNAL &&
      shared->listening.load()) {
    for (const BusSignal& s : shared->wanted) {
      if (!Matches(message, s)) continue;
      // Stopped before it is told, so that the asking again after the look
      // comes after the stopping.
      if (shared->listening.exchange(false)) {
        std::lock_guard<std::mutex> lock(shared->asking);
        if (shared->askingNow) {
          shared->stopOnceAsked = true;
        } else {
          RemoveMatches(bus, shared->rules);
        }
      }
      const std::uint64_t one = 1;
      // A full counter has told already.
      (void)!write(shared->descriptor, &one, sizeof one);
      break;
    }
  }
  return message;
}

// All sent at once, the last one answered: the bus takes them in order.
bool AddMatches(GDBusConnection* bus, const std::vector<std::string>& rules, std::chrono::milliseconds limit) {
  for (std::size_t i = 0; i + 1 < rules.size(); ++i) {
    g_dbus_connection_call(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "AddMatch",
                           g_variant_new("(s)", rules[i].c_str()), nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr,
                           nullptr, nullptr);
  }
  if (rules.empty()) return true;
  g_autoptr(GVariant) reply = g_dbus_connection_call_sync(
      bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "AddMatch",
      g_variant_new("(s)", rules.back().c_str()), nullptr, G_DBUS_CALL_FLAGS_NONE, static_cast<int>(limit.count()),
      nullptr, nullptr);
  return reply != nullptr;
}

}  // namespace

BusNews::BusNews(GDBusConnection* bus, std::vector<BusSignal> wanted, std::chrono::milliseconds limit)
    : limit_(limit) {
  if (!bus) return;
  const int descriptor = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (descriptor < 0) return;
  bus_ = G_DBUS_CONNECTION(g_object_ref(bus));
  shared_ = new Shared;
  shared_->descriptor = descriptor;
  shared_->wanted = std::move(wanted);
  for (const BusSignal& s : shared_->wanted) shared_->rules.push_back(MatchRule(s));
  // The filter first: a signal sent as the match is added is not missed.
  filter_ = g_dbus_connection_add_filter(bus_, Filter, shared_, [](gpointer data) {
    delete static_cast<Shared*>(data);
  });
  Take();
}

void BusNews::Drop() {
  g_dbus_connection_remove_filter(bus_, filter_);
  filter_ = 0;
  shared_ = nullptr;
}

BusNews::~BusNews() {
  if (!bus_) return;
  if (shared_ && shared_->listening.exchange(false)) RemoveMatches(bus_, shared_->rules);
  if (filter_) g_dbus_connection_remove_filter(bus_, filter_);
  g_clear_object(&bus_);
}

int BusNews::Descriptor() const { return shared_ ? shared_->descriptor : -1; }

void BusNews::Take() {
  if (!shared_) return;
  std::uint64_t count = 0;
  (void)!read(shared_->descriptor, &count, sizeof count);
  if (shared_->listening.load()) return;
  {
    std::lock_guard<std::mutex> lock(shared_->asking);
    shared_->askingNow = true;
    shared_->stopOnceAsked = false;
  }
  shared_->listening = true;
  const bool asked = AddMatches(bus_, shared_->rules, limit_);
  bool stop = false;
  {
    std::lock_guard<std::mutex> lock(shared_->asking);
    shared_->askingNow = false;
    stop = shared_->stopOnceAsked || (!asked && shared_->listening.exchange(false));
  }
  if (stop) RemoveMatches(bus_, shared_->rules);
  // A bus that did not take the request: the wait looks instead.
  if (!asked) Drop();
}

}  // namespace vorl
