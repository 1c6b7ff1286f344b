#pragma once
// How a process stands to a program that was started: read from /proc.
#include <sys/types.h>

#include <string>

namespace vorl {

// True when `pid` is `ancestor` or one of its descendants.
bool IsSameOrDescendant(pid_t pid, pid_t ancestor);

// The DESKTOP_STARTUP_ID the process was started with; empty when none or unreadable.
std::string StartupIdOfProcess(pid_t pid);

}  // namespace vorl
