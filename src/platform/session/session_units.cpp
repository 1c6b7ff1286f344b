/*
 * Asks the systemd user manager, over the session bus, to put a started program in a transient
 * scope. PlaceInOwnUnit goes through Reached, which connects and looks for the manager on its
 * first call and remembers the result. The request is asynchronous: OnAnswer counts it off when
 * the main context runs, and notes a refusal. The count is shared through answers_, and Finish
 * runs the main context until it is zero or the time is up.
 */
#include "platform/session/session_units.h"

#include <gio/gio.h>

#include "platform/session/session_bus.h"
#include "platform/xdg/base_dirs.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <cstring>

namespace vorl {
namespace {

constexpr const char* kManager = "org.freedesktop.systemd1";

struct Request {
  // Points into the heap-held Answers, not into SessionUnits, so an answer that comes after the
  // destructor still has a valid count to lower.
  int* pending;
  StartLog* record;
  std::string name;
};

void OnAnswer(GObject* source, GAsyncResult* result, gpointer data) {
  auto* request = static_cast<Request*>(data);
  // A refusal changes nothing for the program: it runs as it was started.
  g_autoptr(GError) error = nullptr;
  g_autoptr(GVariant) reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
  if (error) request->record->Note("unit-refused unit=" + request->name + " error=" + LogQuoted(error->message));
  --*request->pending;
  delete request;
}

}  // namespace

// Letters, digits, ':', '_' and a '.' that is not first stay; any other byte becomes four
// characters, so "a-b" gives "a\x2db". Empty text, or a first character that does not fit, gives
// "unnamed".
std::string EscapeUnitNamePart(const std::string& text, std::size_t limit) {
  auto escaped = [&](std::size_t i) {
    auto c = static_cast<unsigned char>(text[i]);
    bool plain = g_ascii_isalnum(c) || c == ':' || c == '_' || (c == '.' && i > 0);
    if (plain) return std::string(1, static_cast<char>(c));
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02x", c);
    return std::string(hex);
  };
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    // A whole character or nothing: a cut never splits a UTF-8 sequence.
    std::size_t end = i + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    std::string piece;
    for (std::size_t j = i; j < end; ++j) piece += escaped(j);
    // Measured after escaping: a two-byte "é" takes eight characters, so with seven left it is
    // dropped whole and the text ends there.
    if (out.size() + piece.size() > limit) break;
    out += piece;
    i = end;
  }
  return out.empty() ? "unnamed" : out;
}

std::string ScopeName(const std::string& id, pid_t pid) {
  const std::string prefix = "app-vorlboot-";
  const std::string tail = "-" + std::to_string(pid) + ".scope";
  // The id gets what the fixed parts leave: with pid 1234 the prefix takes 13 and the tail 11, so
  // 255 - 13 - 11 = 231 characters.
  return prefix + EscapeUnitNamePart(id, kUnitNameMax - prefix.size() - tail.size()) + tail;
}

SessionUnits::~SessionUnits() {
  Finish(std::chrono::milliseconds(1000));
  if (answers_->pending == 0) delete answers_;
  g_clear_object(&bus_);
}

namespace {

bool ManagerOnBus(GDBusConnection* bus) {
  g_autoptr(GVariant) reply = g_dbus_connection_call_sync(
      bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
      g_variant_new("(s)", kManager), G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, 500, nullptr, nullptr);
  if (!reply) return false;
  gboolean owned = FALSE;
  g_variant_get(reply, "(b)", &owned);
  return owned;
}

// The bus is the user manager's own, and the manager runs: then it takes
// its name a moment after a socket-activated bus has come up.
bool ManagerComing() {
  const std::string runtime = RuntimeFolder(std::getenv);
  std::optional<std::string> address = SessionBusAddress();
  if (runtime.empty() || !address) return false;
  struct stat st {};
  // The match is exact: with /run/user/1000 as the runtime folder, "unix:path=/run/user/1000/bus"
  // passes, while the same address with a ",guid=" part does not, and then Reached does not wait.
  return *address == "unix:path=" + runtime + "/bus" &&
         stat((runtime + "/systemd/private").c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

constexpr gint64 kManagerWaitUs = 1000000;

}  // namespace

SessionUnits::Reach SessionUnits::Reached() {
  if (looked_) return reach_;
  // Set before the look, so a failure is remembered too and no later call waits again.
  looked_ = true;
  bus_ = SharedSessionBus();
  if (!bus_) return reach_ = Reach::NoBus;
  bool available = ManagerOnBus(bus_);
  if (!available && ManagerComing()) {
    const gint64 deadline = g_get_monotonic_time() + kManagerWaitUs;
    while (!available && g_get_monotonic_time() < deadline) {
      g_usleep(20000);
      available = ManagerOnBus(bus_);
    }
  }
  return reach_ = available ? Reach::Each : Reach::NoManager;
}

std::string SessionUnits::PlaceInOwnUnit(pid_t pid, const std::string& id, const std::string& programName) {
  if (pid <= 0 || !Available()) return {};
  GVariantBuilder properties;
  g_variant_builder_init(&properties, G_VARIANT_TYPE("a(sv)"));
  const guint32 pids[] = {static_cast<guint32>(pid)};
  g_variant_builder_add(&properties, "(sv)", "PIDs",
                        g_variant_new_fixed_array(G_VARIANT_TYPE_UINT32, pids, 1, sizeof(guint32)));
  g_variant_builder_add(&properties, "(sv)", "Slice", g_variant_new_string("app.slice"));
  std::string description = programName + ", started by Vorl Boot";
  g_variant_builder_add(&properties, "(sv)", "Description", g_variant_new_string(description.c_str()));
  g_variant_builder_add(&properties, "(sv)", "CollectMode", g_variant_new_string("inactive-or-failed"));
  GVariant* auxiliary = g_variant_new_array(G_VARIANT_TYPE("(sa(sv))"), nullptr, 0);
  std::string name = ScopeName(id, pid);
  // Counted before the call and lowered by OnAnswer on success and refusal alike. The name is
  // returned before the manager has answered, so it says what was asked for, not what was done.
  ++answers_->pending;
  g_dbus_connection_call(bus_, kManager, "/org/freedesktop/systemd1", "org.freedesktop.systemd1.Manager",
                         "StartTransientUnit",
                         g_variant_new("(ssa(sv)@a(sa(sv)))", name.c_str(), "fail", &properties, auxiliary),
                         G_VARIANT_TYPE("(o)"), G_DBUS_CALL_FLAGS_NO_AUTO_START, 1000, nullptr, OnAnswer,
                         new Request{&answers_->pending, answers_->record, name});
  return name;
}

void SessionUnits::Finish(std::chrono::milliseconds limit) {
  if (answers_->pending == 0) return;
  const gint64 deadline = g_get_monotonic_time() + std::chrono::microseconds(limit).count();
  while (answers_->pending > 0 && g_get_monotonic_time() < deadline) {
    // Does not block, as a blocking turn could sleep past the deadline; the 1 ms pause keeps the
    // loop from spinning. Other sources on the default context may run here too.
    if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(1000);
  }
}

}  // namespace vorl
