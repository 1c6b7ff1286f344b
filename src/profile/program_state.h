#pragma once
// The program-wide values, owned by main and handed down.
#include <cstdint>
#include <string>

namespace vorl {

struct ProgramState {
  std::string Selected;        // the configuration the start sequences start
  std::uint16_t Remaining = 0; // seconds left, wrapping modulo 65536
  std::int16_t DefaultRow = 0; // the row highlighted when the window is shown
};

}  // namespace vorl
