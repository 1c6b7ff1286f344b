#pragma once
// Failures of the class library, carrying its own messages. Each event
// handler's guard shows them in the error box.
#include <stdexcept>
#include <string>

namespace vorl {

inline constexpr const char* kRangeCheckError = "Range check error";
inline constexpr const char* kListIndexOutOfBounds = "List index out of bounds";
inline constexpr const char* kUnableToInsertLine = "Unable to insert a line";
inline constexpr const char* kNotEnoughTimers = "Not enough timers available";
inline constexpr const char* kOutOfMemory = "Out of memory";

class LibraryFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace vorl
