#pragma once
// Writing a user's file whole: a new file beside it, renamed over it in one
// step, so that a reader sees the old bytes or the new, never a part. The
// rename replaces what stands at `path`, a link included.
#include <sys/types.h>

#include <string>

namespace vorl {

// "" when written; else "PATH: the error".
std::string ReplaceFile(const std::string& path, const std::string& bytes, mode_t mode);

}  // namespace vorl
