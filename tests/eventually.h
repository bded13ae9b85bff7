// Waiting in tests for what another thread does: a condition polled every millisecond
// until it holds or a safety limit runs out (a wait that runs out is a hang, not a slow
// pass).
#pragma once

// <thread> brings the clocks; <chrono> itself does not compile with GBK literals.
#include <thread>

namespace wnl_test {

template <class Condition>
bool Eventually(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace wnl_test
