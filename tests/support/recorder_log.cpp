/*
 * Parses the text log of program starts into records, polls it until enough are there, and sorts
 * them by process id. WaitForStartRecords reads the whole file anew on each look, so no state is
 * kept between calls. FirstArguments sorts through InStartOrder itself, so its caller need not.
 */
#include "support/recorder_log.h"

#include <algorithm>
#include <fstream>
#include <thread>

namespace vorl::test {

std::vector<StartRecord> ReadStartRecords(const std::filesystem::path& file) {
  std::vector<StartRecord> records;
  std::ifstream in(file);
  std::string line;
  StartRecord current;
  // Reads the line current at the call and cuts only the prefix: "arg=a=b" gives "a=b".
  auto value = [&](const char* prefix) { return line.substr(std::string(prefix).size()); };
  while (std::getline(in, line)) {
    // A record counts only once its "end" line is read, so one still being written is left out
    // until a later look.
    if (line == "begin") current = StartRecord{};
    else if (line == "end") records.push_back(current);
    else if (line.rfind("pid=", 0) == 0) current.pid = std::stoi(value("pid="));
    else if (line.rfind("sid=", 0) == 0) current.sid = std::stoi(value("sid="));
    else if (line.rfind("fds=", 0) == 0) current.fds = value("fds=");
    else if (line.rfind("stdin=", 0) == 0) current.stdinTarget = value("stdin=");
    else if (line.rfind("arg=", 0) == 0) current.args.push_back(value("arg="));
    else if (line.rfind("env.", 0) == 0) current.env.push_back(value("env."));
    else if (line.rfind("bus=", 0) == 0) current.bus = value("bus=");
  }
  return records;
}

std::vector<StartRecord> WaitForStartRecords(const std::filesystem::path& file, std::size_t count,
                                             std::chrono::seconds limit) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    auto records = ReadStartRecords(file);
    // After the limit this returns what is there, which may be fewer than `count`.
    if (records.size() >= count || std::chrono::steady_clock::now() > deadline) return records;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

std::vector<StartRecord> InStartOrder(std::vector<StartRecord> records) {
  // Ids wrap around at pid_max: when the records span more than half of it,
  // the small ones were handed out after the large ones.
  long pidMax = 32768;
  // If the file cannot be opened, the default above stays.
  std::ifstream("/proc/sys/kernel/pid_max") >> pidMax;
  auto [low, high] = std::minmax_element(records.begin(), records.end(),
                                         [](const StartRecord& a, const StartRecord& b) { return a.pid < b.pid; });
  // For no records both iterators are the end and must not be dereferenced, hence the check for
  // empty first.
  const bool wrapped = !records.empty() && high->pid - low->pid > pidMax / 2;
  // With a pidMax of 32768, ids 32760 and 5 span 32755, more than 16384, so 5 counts as 32773 and
  // sorts after 32760.
  auto order = [&](const StartRecord& r) { return wrapped && r.pid < pidMax / 2 ? r.pid + pidMax : long{r.pid}; };
  std::stable_sort(records.begin(), records.end(),
                   [&](const StartRecord& a, const StartRecord& b) { return order(a) < order(b); });
  return records;
}

std::vector<std::string> FirstArguments(const std::vector<StartRecord>& records) {
  std::vector<std::string> first;
  for (const StartRecord& r : InStartOrder(records)) first.push_back(r.args.empty() ? "" : r.args.front());
  return first;
}

}  // namespace vorl::test
