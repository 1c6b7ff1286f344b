/*
 * Swaps the mouse buttons through whichever desktop service the session offers. FindMouseRouteHere
 * takes the route chosen for the session, checks that what it needs is present, and otherwise
 * records a fallback reason and, in most cases, the X11 pointer map as the route taken. The
 * setters cover a GSettings key, xfconfd, KWin and Sway; each blocks until it has an answer or
 * gives up. The xfconfd and KWin setters go device by device against a shared deadline, while the
 * other two make one change for all pointers. MouseSet keeps a service that did not answer in time
 * apart from one that failed.
 */
#include "platform/mouse/desktop_mouse.h"

#include "platform/sway/sway_ipc.h"

#include <gio/gio.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/mouse/plasma_input_settings.h"
#include "platform/mouse/x_pointer_devices.h"
#include "platform/session/session_bus.h"

namespace vorl {
namespace {

// Bounds a single KWin or bus daemon call, and the whole Sway command.
constexpr int kCallTimeoutMs = 1000;
// xfconfd may have to be started by the bus for the first call.
constexpr int kXfconfTimeoutMs = 3000;
// However many pointer devices there are, the setting takes no longer in all.
constexpr std::chrono::milliseconds kAllDevices{4000};
constexpr const char* kXfconf = "org.xfce.Xfconf";

// Returns nullptr on any failure, as no error is asked for; otherwise the caller owns the reply.
// NO_AUTO_START keeps the bus from launching KWin in a session that runs another desktop. No reply
// type is demanded, so callers check what they get.
GVariant* CallKWin(GDBusConnection* bus, const std::string& path, const char* method, GVariant* args) {
  return g_dbus_connection_call_sync(bus, "org.kde.KWin", path.c_str(), "org.freedesktop.DBus.Properties", method,
                                     args, nullptr, G_DBUS_CALL_FLAGS_NO_AUTO_START, kCallTimeoutMs, nullptr,
                                     nullptr);
}

}  // namespace

// The checks run in order and the first that fails names the fallback. The X server's devices are
// asked for only once xfconfd is known to be available, because SetXfconfRightHanded needs both.
MouseRouteHere FindMouseRouteHere(const Session& session) {
  MouseRouteHere here{ChooseMouseRoute(session)};
  if (const char* schema = LeftHandedSchema(here.chosen); schema && !HasSettingsSchema(schema)) {
    here.fallback = MouseFallback::NoSchema;
  } else if (here.chosen == MouseRoute::Xfconf && !XfconfAvailable()) {
    here.fallback = MouseFallback::NoXfconfd;
  } else if (here.chosen == MouseRoute::Xfconf && XPointerDeviceNames().empty()) {
    here.fallback = MouseFallback::NoPointerDevice;
  }
  // On Wayland without the schema the desktop's setter is still tried: it fails and says so.
  const bool setterTried = here.fallback == MouseFallback::None ||
                           (here.fallback == MouseFallback::NoSchema && session.Wayland());
  // For example, Xfconf without xfconfd gives chosen Xconf route, fallback NoXfconfd and taken
  // X11PointerMap; NoSchema on Wayland keeps the chosen route as taken.
  here.taken = setterTried ? here.chosen : MouseRoute::X11PointerMap;
  return here;
}

const char* DescribeMouseFallback(MouseFallback fallback) {
  switch (fallback) {
    case MouseFallback::NoSchema: return "its schema is not installed";
    case MouseFallback::NoXfconfd: return "no xfconfd answers on the session bus";
    case MouseFallback::NoPointerDevice: return "the X server lists no pointer device";
    case MouseFallback::None: break;
  }
  return "";
}

// TRUE searches the parent schema sources as well. The key is checked too, since a schema may be
// installed without it.
bool HasSettingsSchema(const char* schema) {
  GSettingsSchemaSource* source = g_settings_schema_source_get_default();
  if (!source || !schema) return false;
  g_autoptr(GSettingsSchema) found = g_settings_schema_source_lookup(source, schema, TRUE);
  return found && g_settings_schema_has_key(found, "left-handed");
}

bool SetLeftHandedKey(const char* schema, bool swap) {
  // g_settings_new ends the process when the schema is missing, so this test must come first.
  if (!HasSettingsSchema(schema)) return false;
  g_autoptr(GSettings) settings = g_settings_new(schema);
  bool ok = g_settings_set_boolean(settings, "left-handed", swap);
  // GSettings may write in the background; the sync waits, so the change is not lost if the
  // program exits right after.
  g_settings_sync();
  return ok;
}

// Spaces become underscores and other characters outside ASCII letters, digits, '_' and '-' are
// dropped: "USB Mouse (v1.2)" gives "USB_Mouse_v12". The result must match the name xfconfd's
// settings use, or the property written belongs to no device.
std::string XfconfDeviceName(const std::string& xinputName) {
  std::string name;
  for (char c : xinputName) {
    if (g_ascii_isalnum(c) || c == '_' || c == '-') name += c;
    else if (c == ' ') name += '_';
  }
  return name;
}

bool XfconfAvailable() {
  g_autoptr(GDBusConnection) bus = SharedSessionBus();
  if (!bus) return false;
  bool found = false;
  // A name that is running or that the bus could start will do. Asking the bus daemon for its
  // lists does not itself start xfconfd.
  for (const char* method : {"ListNames", "ListActivatableNames"}) {
    g_autoptr(GVariant) reply = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                  "org.freedesktop.DBus", method, nullptr, G_VARIANT_TYPE("(as)"),
                                                  G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, nullptr);
    // A list that fails to arrive is skipped, so the other can still settle the question.
    if (!reply) continue;
    g_autoptr(GVariantIter) names = nullptr;
    g_variant_get(reply, "(as)", &names);
    const char* name = nullptr;
    while (!found && g_variant_iter_next(names, "&s", &name)) found = std::strcmp(name, kXfconf) == 0;
    if (found) break;
  }
  return found;
}

MouseSet SetXfconfRightHanded(bool swap) {
  std::vector<std::string> devices = XPointerDeviceNames();
  if (devices.empty()) return MouseSet::Failed;
  g_autoptr(GDBusConnection) bus = SharedSessionBus();
  if (!bus) return MouseSet::Failed;
  MouseSet result = MouseSet::Set;
  const auto deadline = std::chrono::steady_clock::now() + kAllDevices;
  for (const std::string& device : devices) {
    // Rounded up, so a remaining fraction of a millisecond counts as 1 and not as 0.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) {
      result = MouseSet::NoAnswer;
      break;
    }
    const std::string property = "/" + XfconfDeviceName(device) + "/RightHanded";
    g_autoptr(GError) error = nullptr;
    // The property says right-handed, hence `!swap`. Each call gets the smaller of its own limit
    // and the time left: if the first device took 2500 ms, the second may take 1500 ms, not 3000.
    // Devices already set stay set when a later one fails.
    g_autoptr(GVariant) reply = g_dbus_connection_call_sync(
        bus, kXfconf, "/org/xfce/Xfconf", "org.xfce.Xfconf", "SetProperty",
        g_variant_new("(ssv)", "pointers", property.c_str(), g_variant_new_boolean(!swap)), nullptr,
        G_DBUS_CALL_FLAGS_NONE, static_cast<int>(std::min<long long>(kXfconfTimeoutMs, left)), nullptr, &error);
    if (!reply) {
      result = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_TIMED_OUT) ? MouseSet::NoAnswer : MouseSet::Failed;
      break;  // no xfconfd, or one that refuses: the rest would fare no better
    }
  }
  return result;
}

namespace {

// An unsigned number KWin gives as u, q or i.
unsigned NumberIn(GVariant* value) {
  // A missing property or another type counts as 0, so a device is still usable without its
  // numbers.
  if (!value) return 0;
  if (g_variant_is_of_type(value, G_VARIANT_TYPE_UINT32)) return g_variant_get_uint32(value);
  if (g_variant_is_of_type(value, G_VARIANT_TYPE_UINT16)) return g_variant_get_uint16(value);
  if (g_variant_is_of_type(value, G_VARIANT_TYPE_INT32)) return static_cast<unsigned>(g_variant_get_int32(value));
  return 0;
}

// One device's properties in one call: whether it points, and its names.
std::optional<PointerDevice> PointerAt(GDBusConnection* bus, const std::string& device) {
  g_autoptr(GVariant) all = CallKWin(bus, device, "GetAll", g_variant_new("(s)", "org.kde.KWin.InputDevice"));
  if (!all || !g_variant_is_of_type(all, G_VARIANT_TYPE("(a{sv})"))) return std::nullopt;
  g_autoptr(GVariant) properties = g_variant_get_child_value(all, 0);
  g_autoptr(GVariant) pointer = g_variant_lookup_value(properties, "pointer", G_VARIANT_TYPE_BOOLEAN);
  // No reply, no "pointer" property and a false one all end as nullopt, so the caller simply
  // passes over keyboards and vanished devices.
  if (!pointer || !g_variant_get_boolean(pointer)) return std::nullopt;
  g_autoptr(GVariant) name = g_variant_lookup_value(properties, "name", G_VARIANT_TYPE_STRING);
  // Asked for without a type, because NumberIn sorts out which integer type came.
  g_autoptr(GVariant) vendor = g_variant_lookup_value(properties, "vendor", nullptr);
  g_autoptr(GVariant) product = g_variant_lookup_value(properties, "product", nullptr);
  return PointerDevice{name ? g_variant_get_string(name, nullptr) : "", NumberIn(vendor), NumberIn(product)};
}

}  // namespace

// Succeeds when at least one pointer took the setting. `set` may be nullptr; otherwise those
// devices are appended to what it already holds.
MouseSet SetKWinLeftHanded(bool swap, std::vector<PointerDevice>* set) {
  g_autoptr(GDBusConnection) bus = SharedSessionBus();
  if (!bus) return MouseSet::Failed;
  const std::string manager = "/org/kde/KWin/InputDevice";
  g_autoptr(GVariant) names = CallKWin(bus, manager, "Get",
                                       g_variant_new("(ss)", "org.kde.KWin.InputDeviceManager", "devicesSysNames"));
  bool any = false;
  const auto tooLate = std::chrono::steady_clock::now() + kAllDevices;
  if (names) {
    g_autoptr(GVariant) value = nullptr;
    g_variant_get(names, "(v)", &value);
    // Anything but a list of names is no device list to walk.
    bool list = g_variant_is_of_type(value, G_VARIANT_TYPE_STRING_ARRAY);
    GVariantIter it;
    if (list) g_variant_iter_init(&it, value);
    const char* name = nullptr;
    // `list` is tested first because the iterator is initialised only for a list. The clock is
    // checked before the next name is taken, so no new device is begun after the deadline.
    while (list && std::chrono::steady_clock::now() < tooLate && g_variant_iter_next(&it, "&s", &name)) {
      const std::string device = manager + "/" + name;
      std::optional<PointerDevice> pointer = PointerAt(bus, device);
      if (!pointer) continue;
      g_autoptr(GVariant) done = CallKWin(bus, device, "Set",
                                          g_variant_new("(ssv)", "org.kde.KWin.InputDevice", "leftHanded",
                                                        g_variant_new_boolean(swap)));
      // Unlike the xfconfd loop, one refusal does not stop the walk; the next device may still
      // accept.
      if (!done) continue;
      any = true;
      if (set) set->push_back(*pointer);
    }
  }
  // A device that was set outweighs a passed deadline, so a partly finished walk still reports
  // Set.
  if (any) return MouseSet::Set;
  // KWin there but past the time for its devices, or not there at all.
  return names && std::chrono::steady_clock::now() >= tooLate ? MouseSet::NoAnswer : MouseSet::Failed;
}

MouseSet SetSwayLeftHanded(bool swap) {
  const char* path = std::getenv("SWAYSOCK");
  if (!path || !*path) return MouseSet::Failed;
  // The type:pointer selector covers every pointer in one command, such as "input type:pointer
  // left_handed enabled", so no device list or shared deadline is needed.
  switch (sway::RunCommand(path, std::string("input type:pointer left_handed ") + (swap ? "enabled" : "disabled"),
                           std::chrono::milliseconds(kCallTimeoutMs))) {
    case sway::CommandResult::Done: return MouseSet::Set;
    case sway::CommandResult::NoAnswer: return MouseSet::NoAnswer;
    case sway::CommandResult::Refused: break;
  }
  return MouseSet::Failed;
}

}  // namespace vorl
