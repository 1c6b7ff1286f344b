#pragma once
// Room for a profile's text or index. A large profile read at login goes into
// memory the program has never touched, where each page costs a fault when
// first written: large room has its pages put in place in one call, which
// costs a fraction of taking them one fault at a time, and next to nothing
// where they are in place already (room used before).
#include <cstddef>

namespace vorl {

class ProfileMemory {
 public:
  enum class Fill { Any, Zeroes };
  ProfileMemory() = default;
  ProfileMemory(std::size_t size, Fill fill);  // throws std::bad_alloc
  ~ProfileMemory();
  ProfileMemory(ProfileMemory&& other) noexcept;
  ProfileMemory& operator=(ProfileMemory&& other) noexcept;
  ProfileMemory(const ProfileMemory&) = delete;
  ProfileMemory& operator=(const ProfileMemory&) = delete;

  char* Data() const { return data_; }
  std::size_t Size() const { return size_; }

 private:
  char* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace vorl
