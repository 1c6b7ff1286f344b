// The integer conversion: never crashes, and agrees with itself on the
// decimal texts it accepts.
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/str_to_int.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  auto value = vorl::StrToInt(text);
  if (value && text.find_first_not_of("+-0123456789 ") == std::string::npos &&
      vorl::StrToInt(std::to_string(*value)) != value) {
    __builtin_trap();
  }
  return 0;
}
