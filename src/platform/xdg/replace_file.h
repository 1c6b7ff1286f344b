#pragma once
// Writing a user's file whole: a new file beside it, renamed over it in one
// step, so that a reader sees the old bytes or the new, never a part. The
// rename replaces what stands at `path`, a link included.
#include <sys/types.h>

#include <chrono>
#include <string>

namespace vorl {

// "" when written; else "PATH: the error".
std::string ReplaceFile(const std::string& path, const std::string& bytes, mode_t mode);

// As ReplaceFile, over a file that is there: it keeps its mode and its
// owner. A file its owner made read-only, or one whose owner the rename
// would change, is left alone: "PATH: why".
std::string ReplaceFileKeepingItsOwnAndMode(const std::string& path, const std::string& bytes);

// The new files of writes in `folder` that were cut off before their
// rename (a crash, a kill), once they are `age` old: removed.
void RemoveCutOffWrites(const std::string& folder, std::chrono::seconds age = std::chrono::seconds(60));

}  // namespace vorl
