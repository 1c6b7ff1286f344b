#pragma once
// Waits for something another process or the X server does, with a limit.
#include <chrono>
#include <thread>

namespace vorl::test {

// Polls `condition` every 20 ms for at most `ms`.
template <typename F>
bool Eventually(F condition, int ms = 10000) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

}  // namespace vorl::test
