/*
 * Swaps the left and right mouse buttons, through the GNOME setting in a Wayland session that has
 * its schema and through the X server's pointer map otherwise. The X11 route may be refused as
 * busy. With a finisher program set, one quick try is made here and a busy result is handed to
 * that program; without one, this thread does the waiting.
 */
#include "platform/real_mouse_buttons.h"

#include "platform/process_spawn.h"

#include <gio/gio.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace vorl {
namespace {

constexpr const char* kGnomeMouseSchema = "org.gnome.desktop.peripherals.mouse";

bool IsWaylandSession() {
  const char* type = std::getenv("XDG_SESSION_TYPE");
  return type && std::strcmp(type, "wayland") == 0;
}

bool SetGnomeLeftHanded(bool swap) {
  GSettingsSchemaSource* source = g_settings_schema_source_get_default();
  if (!source) return false;
  // g_settings_new ends the process when the schema is not installed, so its presence is tested
  // first; the reference from the look-up serves only that test.
  GSettingsSchema* schema = g_settings_schema_source_lookup(source, kGnomeMouseSchema, TRUE);
  if (!schema) return false;
  g_settings_schema_unref(schema);
  GSettings* settings = g_settings_new(kGnomeMouseSchema);
  g_settings_set_boolean(settings, "left-handed", swap);
  // GSettings writes are asynchronous; this blocks until they are done, so the change is not lost
  // if the program ends soon after.
  g_settings_sync();
  g_object_unref(settings);
  return true;
}

}  // namespace

PointerMap SetX11ButtonsSwapped(bool swap, std::chrono::milliseconds retry,
                                std::chrono::milliseconds limit) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) return PointerMap::Failed;
  std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> conn(
      xcb_connect(nullptr, nullptr), xcb_disconnect);
  // xcb_connect returns an object even when it fails, so the error state is what tells.
  if (xcb_connection_has_error(conn.get())) return PointerMap::Failed;

  auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    std::unique_ptr<xcb_get_pointer_mapping_reply_t, void (*)(void*)> current(
        xcb_get_pointer_mapping_reply(conn.get(), xcb_get_pointer_mapping(conn.get()), nullptr),
        std::free);
    if (!current) return PointerMap::Failed;
    int length = xcb_get_pointer_mapping_map_length(current.get());
    if (length < 3) return PointerMap::Failed;
    const uint8_t* map = xcb_get_pointer_mapping_map(current.get());
    std::vector<uint8_t> wanted(map, map + length);
    // Both entries are set outright rather than exchanged, so repeating a call changes nothing: 1
    // 2 3 4 5 becomes 3 2 1 4 5 however often `swap` is true.
    wanted[0] = swap ? 3 : 1;
    wanted[2] = swap ? 1 : 3;
    std::unique_ptr<xcb_set_pointer_mapping_reply_t, void (*)(void*)> reply(
        xcb_set_pointer_mapping_reply(
            conn.get(),
            xcb_set_pointer_mapping(conn.get(), static_cast<uint8_t>(length), wanted.data()),
            nullptr),
        std::free);
    if (!reply) return PointerMap::Failed;
    if (reply->status == XCB_MAPPING_STATUS_SUCCESS) return PointerMap::Set;
    if (reply->status != XCB_MAPPING_STATUS_BUSY) return PointerMap::Failed;
    // Gives up before a sleep that would pass the deadline. With a limit of 0 and a retry of 50
    // ms, a busy first try returns at once.
    if (std::chrono::steady_clock::now() + retry > deadline) return PointerMap::Busy;
    std::this_thread::sleep_for(retry);
  }
}

void RealMouseButtons::SwapMouseButton(bool swap) {
  if (IsWaylandSession() && SetGnomeLeftHanded(swap)) return;
  if (finisher_.empty()) {
    SetX11ButtonsSwapped(swap);
    return;
  }
  // A button still held from the double click: the start goes on without
  // waiting for its release, and the map is set once it comes.
  if (SetX11ButtonsSwapped(swap, std::chrono::milliseconds(50), std::chrono::milliseconds(0)) != PointerMap::Busy) {
    return;
  }
  const std::string setting = swap ? "swapped" : "normal";
  // If the finisher cannot be started, the wait happens here after all.
  if (SpawnDetached(reaper_, finisher_, {finisher_, setting}) != 0) SetX11ButtonsSwapped(swap);
}

}  // namespace vorl
