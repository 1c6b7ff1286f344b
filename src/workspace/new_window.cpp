/*
 * Picks the container's id and the process id out of a sway window event whose change is "new",
 * and gives nothing for any other event or text that does not parse.
 */
#include "workspace/new_window.h"

#include <limits>

#include "platform/sway/json.h"

namespace vorl::workspace {

std::optional<NewWindow> ParseNewWindow(std::string_view json) {
  auto event = sway::ParseJson(json);
  if (!event) return std::nullopt;
  const sway::Json* change = event->Member("change");
  const sway::Json* container = event->Member("container");
  if (!change || change->kind != sway::Json::Kind::String || change->text != "new" || !container) return std::nullopt;
  const sway::Json* id = container->Member("id");
  const sway::Json* pid = container->Member("pid");
  auto idValue = id ? id->Integer() : std::nullopt;
  auto pidValue = pid ? pid->Integer() : std::nullopt;
  // The range is checked before the cast, which could otherwise turn an oversized number into
  // another process's pid.
  if (!idValue || !pidValue || *pidValue <= 0 || *pidValue > std::numeric_limits<pid_t>::max()) return std::nullopt;
  return NewWindow{*idValue, static_cast<pid_t>(*pidValue)};
}

}  // namespace vorl::workspace
