/*
 * Drives KWin in both directions over a single GDBus connection: blocking calls load, start and
 * unload scripts, while an object registered on the same connection takes the scripts' calls back.
 * Those calls pass from Dispatch through OnCall to the callback HearShown stored, so they are
 * heard only when the main context is iterated. Without a connection, Run and HearShown report
 * false and Unload does nothing.
 */
#include "workspace/kwin_scripting.h"

#include <gio/gio.h>

#include <cstdlib>
#include <optional>

#include "platform/session/session_bus.h"

namespace vorl::workspace {
namespace {

constexpr const char* kKWin = "org.kde.KWin";
constexpr const char* kScripting = "org.kde.kwin.Scripting";

}  // namespace

KWinScripting::KWinScripting(std::chrono::milliseconds callLimit) : limitMs_(static_cast<int>(callLimit.count())) {
  // A bus that accepts and never answers holds us no longer than one call.
  if (std::optional<std::string> address = SessionBusAddress()) bus_ = ConnectBusWithin(*address, callLimit);
}

KWinScripting::~KWinScripting() {
  // The registration carries `this` as its user data, so it has to go before the object does; a
  // later call would reach a destroyed instance.
  if (bus_ && registration_) g_dbus_connection_unregister_object(bus_, registration_);
  g_clear_object(&bus_);
}

bool KWinScripting::HearShown(std::function<void(pid_t)> shown) {
  if (!bus_) return false;
  static const char* kXml =
      "<node><interface name='org.vorlboot.KWinPlacer'>"
      "<method name='Shown'><arg type='s' direction='in'/></method>"
      "</interface></node>";
  g_autoptr(GDBusNodeInfo) node = g_dbus_node_info_new_for_xml(kXml, nullptr);
  if (!node) return false;
  static const GDBusInterfaceVTable vtable = {OnCall, nullptr, nullptr, {}};
  // Stored before the object is registered, so that OnCall finds it from the first call on.
  shown_ = std::move(shown);
  registration_ = g_dbus_connection_register_object(bus_, kTellPath, node->interfaces[0], &vtable, this, nullptr,
                                                    nullptr);
  return registration_ != 0;
}

std::string KWinScripting::TellName() const {
  // The empty name returned without a connection reads as "nobody asked" in KWinScript.
  const char* name = bus_ ? g_dbus_connection_get_unique_name(bus_) : nullptr;
  return name ? name : "";
}

void KWinScripting::Dispatch() {
  // FALSE keeps each iteration from blocking; the loop ends once no source is ready.
  while (g_main_context_iteration(nullptr, FALSE)) {
  }
}

void KWinScripting::OnCall(GDBusConnection*, const char*, const char*, const char*, const char* method,
                           GVariant* parameters, GDBusMethodInvocation* invocation, void* self) {
  auto* scripting = static_cast<KWinScripting*>(self);
  const char* pid = nullptr;
  // The signature is checked first because g_variant_get needs a format that matches the value.
  if (std::string(method) == "Shown" && g_variant_is_of_type(parameters, G_VARIANT_TYPE("(s)"))) {
    // "&s" borrows the string from `parameters`: it is not freed here and must not outlive them.
    g_variant_get(parameters, "(&s)", &pid);
    char* end = nullptr;
    const long n = std::strtol(pid, &end, 10);
    // The whole text has to be a positive number: "12" is passed on, "12x", "0" and an empty
    // string are not.
    if (end && *end == '\0' && n > 0 && scripting->shown_) scripting->shown_(static_cast<pid_t>(n));
  }
  // Sent for refused calls too, since every invocation needs a reply and this one also releases
  // it.
  g_dbus_method_invocation_return_value(invocation, nullptr);
}

bool KWinScripting::Answers() {
  return PeerAnswers(bus_, kKWin, "/Scripting", std::chrono::milliseconds(limitMs_));
}

bool KWinScripting::Run(const std::string& path, const std::string& name) {
  if (!bus_) return false;
  g_autoptr(GVariant) loaded = g_dbus_connection_call_sync(
      bus_, kKWin, "/Scripting", kScripting, "loadScript", g_variant_new("(ss)", path.c_str(), name.c_str()),
      G_VARIANT_TYPE("(i)"), G_DBUS_CALL_FLAGS_NO_AUTO_START, limitMs_, nullptr, nullptr);
  // Stays -1 when the call fails, so a failure and a negative id from KWin end the same way.
  gint32 id = -1;
  if (loaded) g_variant_get(loaded, "(i)", &id);
  if (id < 0) return false;
  // A second call with its own time limit: with 1000 ms, Run can take about two seconds.
  g_autoptr(GVariant) started = g_dbus_connection_call_sync(bus_, kKWin, "/Scripting", kScripting, "start", nullptr,
                                                            nullptr, G_DBUS_CALL_FLAGS_NO_AUTO_START, limitMs_,
                                                            nullptr, nullptr);
  return started != nullptr;
}

void KWinScripting::Unload(const std::string& name) {
  if (!bus_) return;
  // Held only so that it is released; a failed unload goes unreported.
  g_autoptr(GVariant) reply = g_dbus_connection_call_sync(
      bus_, kKWin, "/Scripting", kScripting, "unloadScript", g_variant_new("(s)", name.c_str()), nullptr,
      G_DBUS_CALL_FLAGS_NO_AUTO_START, limitMs_, nullptr, nullptr);
}

}  // namespace vorl::workspace
