#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace vorl {

// The run-time library's text-to-integer conversion: optional "0x" or "$"
// hexadecimal, leading spaces, a sign; nothing may follow the digits.
std::optional<std::int32_t> StrToInt(std::string_view text);

inline std::int32_t StrToIntDef(std::string_view text, std::int32_t fallback) {
  return StrToInt(text).value_or(fallback);
}

}  // namespace vorl
