#pragma once
// What tells a wait that its condition may have come: descriptors that become
// readable then. `complete`: every way the condition can come is among them,
// so between news there is nothing to look at. `calm`: where news comes
// faster, the wait looks once a `calm` after a few looks at once, so that a
// flood of news costs a look per `calm`.
#include <chrono>
#include <vector>

namespace vorl {

struct WaitNews {
  std::vector<int> descriptors;
  bool complete = false;
  std::chrono::milliseconds calm{0};
};

}  // namespace vorl
