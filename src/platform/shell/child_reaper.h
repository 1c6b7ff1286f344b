#pragma once
// Reaps the programs we started once they end, while the event loop runs,
// at no cost of a descriptor per child: one timer looks at all of them.
#include <glib.h>
#include <sys/types.h>

#include <vector>

namespace vorl {

class ChildReaper {
 public:
  explicit ChildReaper(unsigned intervalMs = 250) : intervalMs_(intervalMs) {}
  ~ChildReaper();
  ChildReaper(const ChildReaper&) = delete;
  ChildReaper& operator=(const ChildReaper&) = delete;

  // `pid` is a child of ours that nobody else waits for.
  void Adopt(pid_t pid);
  // Reaps those that have ended; the number still running.
  std::size_t ReapFinished();

 private:
  static gboolean OnTimeout(gpointer self);

  unsigned intervalMs_;
  std::vector<pid_t> running_;
  guint source_ = 0;
};

}  // namespace vorl
