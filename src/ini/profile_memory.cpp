#include "ini/profile_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

namespace vorl {
namespace {

// Below this a few faults cost less than the calls.
constexpr std::size_t kPopulateFrom = 1u << 20;

// Puts the whole pages of [at, at + size) in place, writable, when the first
// of them is not: fresh room. Room used before is left as it is, where the
// call would only walk pages already there. Only a hint: a kernel without it
// (before 5.14) leaves the pages to fault in as they are used.
void PutFreshPagesInPlace(char* at, std::size_t size) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(at) + page - 1) & ~(page - 1);
  const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(at) + size) & ~(page - 1);
  if (end <= begin) return;
  unsigned char resident = 0;
  if (mincore(reinterpret_cast<void*>(begin), page, &resident) == 0 && (resident & 1)) return;
  madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
}

}  // namespace

ProfileMemory::ProfileMemory(std::size_t size, Fill fill) : size_(size) {
  if (size == 0) return;
  // calloc clears only what is not fresh from the system already.
  data_ = static_cast<char*>(fill == Fill::Zeroes ? std::calloc(size, 1) : std::malloc(size));
  if (!data_) throw std::bad_alloc();
  if (size >= kPopulateFrom) PutFreshPagesInPlace(data_, size);
}

ProfileMemory::~ProfileMemory() { std::free(data_); }

ProfileMemory::ProfileMemory(ProfileMemory&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

ProfileMemory& ProfileMemory::operator=(ProfileMemory&& other) noexcept {
  if (this != &other) {
    std::free(data_);
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

}  // namespace vorl
