#include "workspace/kwin_scripting.h"

#include <gio/gio.h>

namespace vorl::workspace {
namespace {

constexpr const char* kKWin = "org.kde.KWin";
constexpr const char* kScripting = "org.kde.kwin.Scripting";

}  // namespace

KWinScripting::KWinScripting(std::chrono::milliseconds callLimit)
    : bus_(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr)), limitMs_(static_cast<int>(callLimit.count())) {}

KWinScripting::~KWinScripting() {
  if (bus_) g_object_unref(bus_);
}

bool KWinScripting::Answers() {
  if (!bus_) return false;
  g_autoptr(GVariant) reply = g_dbus_connection_call_sync(
      bus_, kKWin, "/Scripting", "org.freedesktop.DBus.Peer", "Ping", nullptr, nullptr,
      G_DBUS_CALL_FLAGS_NO_AUTO_START, limitMs_, nullptr, nullptr);
  return reply != nullptr;
}

bool KWinScripting::Run(const std::string& path, const std::string& name) {
  if (!bus_) return false;
  g_autoptr(GVariant) loaded = g_dbus_connection_call_sync(
      bus_, kKWin, "/Scripting", kScripting, "loadScript", g_variant_new("(ss)", path.c_str(), name.c_str()),
      G_VARIANT_TYPE("(i)"), G_DBUS_CALL_FLAGS_NO_AUTO_START, limitMs_, nullptr, nullptr);
  gint32 id = -1;
  if (loaded) g_variant_get(loaded, "(i)", &id);
  if (id < 0) return false;
  g_autoptr(GVariant) started = g_dbus_connection_call_sync(bus_, kKWin, "/Scripting", kScripting, "start", nullptr,
                                                            nullptr, G_DBUS_CALL_FLAGS_NO_AUTO_START, limitMs_,
                                                            nullptr, nullptr);
  return started != nullptr;
}

void KWinScripting::Unload(const std::string& name) {
  if (!bus_) return;
  g_autoptr(GVariant) reply = g_dbus_connection_call_sync(
      bus_, kKWin, "/Scripting", kScripting, "unloadScript", g_variant_new("(s)", name.c_str()), nullptr,
      G_DBUS_CALL_FLAGS_NO_AUTO_START, limitMs_, nullptr, nullptr);
}

}  // namespace vorl::workspace
