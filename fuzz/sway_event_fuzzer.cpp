// sway's JSON, its window events and its command replies: reading one never
// crashes, recurses without bound or reads past its text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/sway/json.h"
#include "platform/sway/sway_ipc.h"
#include "workspace/new_window.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A copy of exactly the input's size: a read past it is the sanitizer's to see.
  std::string json(reinterpret_cast<const char*>(data), size);
  auto window = vorl::workspace::ParseNewWindow(json);
  if (window && window->pid <= 0) __builtin_trap();
  // Success only where the reply is JSON.
  if (vorl::sway::CommandsSucceeded(json) && !vorl::sway::ParseJson(json)) __builtin_trap();
  return 0;
}
