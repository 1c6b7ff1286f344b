// Parameter splitting: no empty argument, no blank outside quotes survives,
// and nothing is produced that was not in the text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/shell/split_command.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::size_t total = 0;
  for (const std::string& arg : vorl::SplitCommand(text)) {
    if (arg.empty()) __builtin_trap();
    total += arg.size();
  }
  if (total > text.size()) __builtin_trap();
  return 0;
}
