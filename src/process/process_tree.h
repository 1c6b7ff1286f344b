#pragma once
// How a process stands to a program that was started: read from /proc.
#include <sys/types.h>

#include <set>
#include <string>
#include <vector>

namespace vorl {

// True when `pid` is `ancestor` or one of its descendants.
bool IsSameOrDescendant(pid_t pid, pid_t ancestor);

// `pid` and its descendants now, as /proc lists each thread's children.
std::set<pid_t> SameAndDescendants(pid_t pid);

// `pid`, its parent, its parent's parent and so on, below init.
std::vector<pid_t> Lineage(pid_t pid);

// The DESKTOP_STARTUP_ID the process was started with; empty when none or unreadable.
std::string StartupIdOfProcess(pid_t pid);

}  // namespace vorl
