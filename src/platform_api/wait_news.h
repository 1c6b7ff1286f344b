#pragma once
// What tells a wait that its condition may have come: descriptors that become
// readable then. `complete`: every way the condition can come is among them,
// so between news there is nothing to look at.
#include <vector>

namespace vorl {

struct WaitNews {
  std::vector<int> descriptors;
  bool complete = false;
};

}  // namespace vorl
