#pragma once
#include <cstdint>

typedef struct _GError GError;

namespace vorl {

// The shell result for a failed start, from errno.
std::uint16_t ShellResultFromErrno(int error);
// The shell result for a failed GIO call.
std::uint16_t ShellResultFromGError(const GError* error);

}  // namespace vorl
