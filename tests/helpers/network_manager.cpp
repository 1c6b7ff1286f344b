// Test helper: a NetworkManager of the test's own on the system bus that
// DBUS_SYSTEM_BUS_ADDRESS names. Its State is argv[1] (70: connected-global)
// until SIGUSR1 makes it 70, when it tells so as NetworkManager does.
// `STATE --flood`: it also sends PropertiesChanged as fast as the bus takes
// them, answering meanwhile. `--forge`: not NetworkManager at all, a plain
// client that sends NetworkManager's PropertiesChanged as fast as it can.
#include <gio/gio.h>
#include <glib-unix.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {

// Read by GetProperty and changed on SIGUSR1. Both run from the main loop on one thread, so no
// lock is needed.
guint32 state = 0;
GDBusConnection* bus = nullptr;

// GDBus answers for what is declared here, and the type u must match the uint32 that GetProperty
// returns.
constexpr const char* kIntrospection =
    "<node><interface name='org.freedesktop.NetworkManager'>"
    "<property name='State' type='u' access='read'/>"
    "<signal name='StateChanged'><arg name='state' type='u'/></signal>"
    "</interface></node>";

// The property name is ignored because State is the only one declared.
GVariant* GetProperty(GDBusConnection*, const char*, const char*, const char*, const char*, GError**, gpointer) {
  return g_variant_new_uint32(state);
}

// A burst, then flushed, so that the flood is as fast as the bus reads it
// and nothing piles up here; the main loop answers between bursts.
gboolean Flood(gpointer) {
  for (int i = 0; i < 200; ++i) {
    GVariantBuilder changed;
    g_variant_builder_init(&changed, G_VARIANT_TYPE("a{sv}"));
    g_variant_builder_add(&changed, "{sv}", "State", g_variant_new_uint32(state));
    g_dbus_connection_emit_signal(bus, nullptr, "/org/freedesktop/NetworkManager", "org.freedesktop.DBus.Properties",
                                  "PropertiesChanged",
                                  g_variant_new("(sa{sv}as)", "org.freedesktop.NetworkManager", &changed, nullptr),
                                  nullptr);
  }
  g_dbus_connection_flush_sync(bus, nullptr, nullptr);
  return G_SOURCE_CONTINUE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const bool forge = std::strcmp(argv[1], "--forge") == 0;
  const bool flood = forge || (argc > 2 && std::strcmp(argv[2], "--flood") == 0);
  state = forge ? 70 : static_cast<guint32>(std::strtoul(argv[1], nullptr, 10));
  GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
  bus = g_bus_get_sync(G_BUS_TYPE_SYSTEM, nullptr, nullptr);
  if (!bus) return 1;
  if (flood) g_idle_add(Flood, nullptr);
  if (!forge) {
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kIntrospection, nullptr);
    static const GDBusInterfaceVTable vtable = {nullptr, GetProperty, nullptr, {}};
    g_dbus_connection_register_object(bus, "/org/freedesktop/NetworkManager", node->interfaces[0], &vtable, nullptr,
                                      nullptr, nullptr);
    g_bus_own_name_on_connection(bus, "org.freedesktop.NetworkManager", G_BUS_NAME_OWNER_FLAGS_NONE, nullptr,
                                 [](GDBusConnection*, const char*, gpointer) { std::_Exit(1); }, nullptr, nullptr);
  }
  g_unix_signal_add(SIGUSR1, [](gpointer) -> gboolean {
    state = 70;
    g_dbus_connection_emit_signal(bus, nullptr, "/org/freedesktop/NetworkManager", "org.freedesktop.NetworkManager",
                                  "StateChanged", g_variant_new("(u)", state), nullptr);
    return G_SOURCE_CONTINUE;
  }, nullptr);
  g_main_loop_run(loop);
  return 0;
}
