#include "platform/shell/child_reaper.h"

#include <sys/wait.h>

#include <algorithm>
#include <cerrno>

namespace vorl {

ChildReaper::~ChildReaper() {
  // Those still running are re-parented when we exit.
  if (source_ != 0) g_source_remove(source_);
}

void ChildReaper::Adopt(pid_t pid) {
  running_.push_back(pid);
  if (source_ == 0) source_ = g_timeout_add(intervalMs_, OnTimeout, this);
}

std::size_t ChildReaper::ReapFinished() {
  auto ended = [](pid_t pid) {
    pid_t r;
    do r = waitpid(pid, nullptr, WNOHANG); while (r < 0 && errno == EINTR);
    return r != 0;  // reaped, or no child of ours any more
  };
  running_.erase(std::remove_if(running_.begin(), running_.end(), ended), running_.end());
  return running_.size();
}

gboolean ChildReaper::OnTimeout(gpointer self) {
  auto* reaper = static_cast<ChildReaper*>(self);
  if (reaper->ReapFinished() > 0) return G_SOURCE_CONTINUE;
  reaper->source_ = 0;
  return G_SOURCE_REMOVE;
}

}  // namespace vorl
