/*
 * Checks the event's shape first, then its numbers: a pid or X window id that is out of range
 * counts as not given and does not by itself reject the event.
 */
#include "workspace/new_window.h"

#include <cstdint>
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
  const sway::Json* window = container->Member("window");
  auto idValue = id ? id->Integer() : std::nullopt;
  auto pidValue = pid ? pid->Integer() : std::nullopt;
  auto windowValue = window ? window->Integer() : std::nullopt;
  // Checked before the casts below: 4294967297 would wrap to pid 1 in a 32-bit pid_t.
  if (pidValue && (*pidValue <= 0 || *pidValue > std::numeric_limits<pid_t>::max())) pidValue.reset();
  if (windowValue && (*windowValue <= 0 || *windowValue > std::numeric_limits<std::uint32_t>::max())) windowValue.reset();
  // Either one is enough: X window 77 without a pid is returned with pid 0, and the placer then
  // looks up the owner.
  if (!idValue || (!pidValue && !windowValue)) return std::nullopt;
  return NewWindow{*idValue, static_cast<pid_t>(pidValue.value_or(0)), static_cast<unsigned long>(windowValue.value_or(0))};
}

}  // namespace vorl::workspace
