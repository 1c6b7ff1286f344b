#pragma once
// Reads what the recording helper wrote: one record per start.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vorl::test {

struct StartRecord {
  int pid = 0;
  int sid = 0;
  std::string fds;
  std::string stdinTarget;
  std::vector<std::string> args;
  std::vector<std::string> env;  // "NAME=value" of the start-up tokens it saw
  std::optional<std::string> bus;  // its DBUS_SESSION_BUS_ADDRESS
};

std::vector<StartRecord> ReadStartRecords(const std::filesystem::path& file);
// Waits until `count` records are there, or `limit` has passed.
std::vector<StartRecord> WaitForStartRecords(const std::filesystem::path& file, std::size_t count,
                                             std::chrono::seconds limit = std::chrono::seconds(20));

// In the order they were started: process ids are handed out in increasing
// order, while the records of programs running side by side may land in any order.
std::vector<StartRecord> InStartOrder(std::vector<StartRecord> records);

// The first argument of each program started, in start order ("" for none).
std::vector<std::string> FirstArguments(const std::vector<StartRecord>& records);

inline std::string RecorderPath() { return std::string(VORL_TEST_HELPERS_DIR) + "/vorl_recorder"; }

}  // namespace vorl::test
