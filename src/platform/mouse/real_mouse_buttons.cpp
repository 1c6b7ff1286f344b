#include "platform/mouse/real_mouse_buttons.h"

#include "platform/mouse/desktop_mouse.h"
#include "contract/helpers.h"
#include "platform/mouse/lxde_desktop_conf.h"
#include "platform/mouse/lxqt_session_conf.h"
#include "platform/mouse/plasma_input_settings.h"
#include "platform/shell/process_spawn.h"
#include "xcb/x_connection.h"
#include "xcb/x_reply.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace vorl {

PointerMap SetX11ButtonsSwapped(bool swap, std::chrono::milliseconds retry,
                                std::chrono::milliseconds limit) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) return PointerMap::Failed;
  XConnection conn;
  if (!conn.ok()) return PointerMap::Failed;

  auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    auto current = OwnReply(xcb_get_pointer_mapping_reply(conn.get(), xcb_get_pointer_mapping(conn.get()), nullptr));
    if (!current) return PointerMap::Failed;
    int length = xcb_get_pointer_mapping_map_length(current.get());
    if (length < 3) return PointerMap::Failed;
    const uint8_t* map = xcb_get_pointer_mapping_map(current.get());
    std::vector<uint8_t> wanted(map, map + length);
    wanted[0] = swap ? 3 : 1;
    wanted[2] = swap ? 1 : 3;
    auto reply = OwnReply(xcb_set_pointer_mapping_reply(
        conn.get(), xcb_set_pointer_mapping(conn.get(), static_cast<uint8_t>(length), wanted.data()), nullptr));
    if (!reply) return PointerMap::Failed;
    if (reply->status == XCB_MAPPING_STATUS_SUCCESS) return PointerMap::Set;
    if (reply->status != XCB_MAPPING_STATUS_BUSY) return PointerMap::Failed;
    if (std::chrono::steady_clock::now() + retry > deadline) return PointerMap::Busy;
    std::this_thread::sleep_for(retry);
  }
}

void RealMouseButtons::SwapMouseButton(bool swap) {
  record_.Note(std::string("mouse buttons=") + contract::ButtonsArgument(swap) + " " + Apply(swap));
}

std::string RealMouseButtons::Apply(bool swap) {
  // The route a plan of this start would name, fallbacks included.
  const MouseRoute route = MouseRouteTakenHere(session_);
  const std::string taken = std::string("route=") + MouseRouteName(route);
  auto outcome = [&](bool ok) { return taken + (ok ? "" : " result=failed"); };
  auto told = [&](MouseSet set) {
    return taken + (set == MouseSet::Set ? "" : set == MouseSet::NoAnswer ? " result=no-answer" : " result=failed");
  };
  auto fileAndMap = [&](const char* file, const std::string& why) {
    const std::string map = SetPointerMapOrHandOver(swap);
    return taken + map + (why.empty() ? "" : " " + std::string(file) + "=left-alone why=" + LogQuoted(why));
  };
  // The desktop's own setting, where it keeps one: its daemon applies it to
  // every device, and setting the pointer map under it would undo it, or
  // reach only the X programs.
  switch (route) {
    case MouseRoute::GnomeSetting:
    case MouseRoute::MateSetting:
    case MouseRoute::CinnamonSetting:
      if (SetLeftHandedKey(LeftHandedSchema(route), swap)) return outcome(true);
      if (session_.Wayland()) return outcome(false);
      break;  // the desktop's settings are not installed: the X server's map, then
    case MouseRoute::Xfconf:
      switch (SetXfconfRightHanded(swap)) {
        case MouseSet::Set: return outcome(true);
        case MouseSet::NoAnswer:
          // xfconfd did not answer in time: the X server's map now, and that said.
          return std::string("route=") + MouseRouteName(MouseRoute::X11PointerMap) + SetPointerMapOrHandOver(swap) +
                 " xfconf=no-answer";
        case MouseSet::Failed: break;
      }
      break;  // no xfconfd: the X server's map
    // These desktops apply their file's key only when they start: the map takes effect now.
    case MouseRoute::LxqtSession:
      return fileAndMap("session-conf", SetLxqtLeftHanded(swap, std::getenv));
    case MouseRoute::LxdeSession:
      return fileAndMap("desktop-conf", SetLxdeLeftHanded(swap, std::getenv));
    case MouseRoute::PlasmaX11:
      return fileAndMap("kcminputrc", SetPlasmaLeftHanded(swap, {}, std::getenv));
    case MouseRoute::KWin: {
      // KWin applies its devices' setting now; Plasma's file keeps it for the next login.
      std::vector<PointerDevice> devices;
      const MouseSet set = SetKWinLeftHanded(swap, &devices);
      if (devices.empty()) return told(set);
      const std::string why = SetPlasmaLeftHanded(swap, devices, std::getenv);
      return told(set) + (why.empty() ? "" : " kcminputrc=left-alone why=" + LogQuoted(why));
    }
    case MouseRoute::Sway:
      return told(SetSwayLeftHanded(swap));
    case MouseRoute::None:
      return taken;
    case MouseRoute::X11PointerMap:
      break;
  }
  return std::string("route=") + MouseRouteName(MouseRoute::X11PointerMap) + SetPointerMapOrHandOver(swap);
}

std::string RealMouseButtons::SetPointerMapOrHandOver(bool swap) {
  auto outcome = [](PointerMap map) { return map == PointerMap::Set ? "" : " result=failed"; };
  if (buttonsHelper_.empty()) return outcome(SetX11ButtonsSwapped(swap));
  // A button still held from the double click: the start goes on without
  // waiting for its release, and the map is set once it comes.
  PointerMap now = SetX11ButtonsSwapped(swap, std::chrono::milliseconds(50), std::chrono::milliseconds(0));
  if (now != PointerMap::Busy) return outcome(now);
  SpawnOptions options;
  pid_t helper = 0;
  options.pidOut = &helper;
  if (SpawnDetached(reaper_, buttonsHelper_, {buttonsHelper_, contract::ButtonsArgument(swap)}, options) != 0) {
    return outcome(SetX11ButtonsSwapped(swap));
  }
  // It outlives the chooser, so it must not hold the chooser's unit.
  if (units_) units_->PlaceInOwnUnit(helper, contract::kButtonsHelperUnitId, "mouse-button helper");
  return " result=on-release helper-pid=" + std::to_string(helper);
}

}  // namespace vorl
