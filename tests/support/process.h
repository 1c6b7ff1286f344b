#pragma once
// Processes a test starts, waits for and looks at: always by their pids.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace vorl::test {

// Starts a program (a path, or a name looked up on PATH) without waiting for
// it; its standard error goes to `errors` when one is given.
pid_t StartProgram(const std::vector<std::string>& args, const std::filesystem::path& errors = {});

// As above, its standard output and error on `out` and `err` (descriptors of
// ours), or closed where one is -1.
pid_t StartProgramWithStreams(const std::vector<std::string>& args, int out, int err);

// Waits for a child's end: its exit status, or -1 when it ended by a signal
// or had to be killed after `limit`.
int WaitForEnd(pid_t pid, std::chrono::milliseconds limit = std::chrono::seconds(30));

// Runs a program to its end: its exit status.
int RunTool(const std::vector<std::string>& args);

// A process of anyone's that is gone, or ended and not yet reaped.
bool Ended(pid_t pid);

// /proc/PID/NAME as far as it can be read; empty once the process is gone.
std::string ProcFile(pid_t pid, const char* name);

// The children of the calling thread, and the descriptors this process holds.
std::vector<pid_t> OwnChildren();
int OpenDescriptorCount();

// The processes called one of `names` whose environment holds `entry`
// ("NAME=value"), such as what a test's own display or bus started.
std::vector<pid_t> ProcessesWith(const std::vector<std::string>& names, const std::string& entry);

}  // namespace vorl::test
