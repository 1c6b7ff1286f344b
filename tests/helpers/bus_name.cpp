// Test helper: owns the name argv[1] on the session bus until it is ended,
// as a StatusNotifier watcher of a panel does.
#include <gio/gio.h>

#include <csignal>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
  g_bus_own_name(G_BUS_TYPE_SESSION, argv[1], G_BUS_NAME_OWNER_FLAGS_NONE, nullptr, nullptr,
                 [](GDBusConnection*, const char*, gpointer) { std::_Exit(1); }, nullptr, nullptr);
  g_main_loop_run(loop);
  return 0;
}
