#pragma once
#include <functional>

namespace vorl {

// Reads one environment variable; nullptr when unset. Real callers pass std::getenv.
using EnvLookup = std::function<const char*(const char* name)>;

}  // namespace vorl
