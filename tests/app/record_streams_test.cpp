// The real chooser started as sessions start it when something is amiss
// with its standard streams: an error stream nobody reads, or output and
// error closed. The start goes through to its last entry and ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "support/chooser_desktop.h"
#include "support/process.h"
#include "support/recorder_log.h"

namespace vorl {
namespace {

class RecordStreams : public test::ChooserDesktopTest {
 protected:
  // Once the chooser has ended: the program it started last may not have
  // written its record yet.
  std::vector<std::string> Started(std::size_t expected) {
    return test::FirstArguments(test::WaitForStartRecords(dir_.path() / "record.txt", expected, std::chrono::seconds(5)));
  }
};

// 600 refusals of long-named optional programs fill any pipe many times;
// then one program that starts.
std::string ManyRefusals() {
  std::string profile = "[Options]\nCountdown=0\nDefault=C\n[Configurations]\n1=C\n[C]\n";
  const std::string longName = "/nonexistent/" + std::string(200, 'p');
  for (int i = 0; i < 600; ++i) {
    profile += "m" + std::to_string(i) + "=M,\"" + longName + std::to_string(i) + "\" optional\n";
  }
  return profile + "last=L,\"" + test::RecorderPath() + " last\"\n";
}

TEST_F(RecordStreams, AnErrorStreamNobodyReadsHoldsNoStartUp) {
  dir_.Write("config/VORL.INI", ManyRefusals());
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  pid_t chooser = test::StartProgramWithStreams({VORL_BOOT_BINARY}, 1, fds[1]);
  close(fds[1]);
  EXPECT_EQ(test::WaitForEnd(chooser, std::chrono::seconds(60)), 0);
  EXPECT_EQ(Started(1), std::vector<std::string>{"last"});
  close(fds[0]);
}

// A reader that reads nothing while the start is made, then a little at a
// time: what it gets ends with the count of the lines it missed, and the
// lines it got and those counted make the whole record.
TEST_F(RecordStreams, ASlowReaderIsToldHowManyLinesItMissedBeforeTheChooserEnds) {
  dir_.Write("config/VORL.INI", ManyRefusals());
  const auto whole = dir_.path() / "whole.txt";
  EXPECT_EQ(test::WaitForEnd(test::StartChooser(whole), std::chrono::seconds(60)), 0);
  std::size_t expected = 0;
  for (char c : test::ReadFile(whole)) expected += c == '\n';
  ASSERT_GT(expected, 600u);
  std::filesystem::remove(dir_.path() / "record.txt");

  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  pid_t chooser = test::StartProgramWithStreams({VORL_BOOT_BINARY}, 1, fds[1]);
  close(fds[1]);
  EXPECT_EQ(Started(1), std::vector<std::string>{"last"});
  std::string got;
  char buf[512];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) {
    got.append(buf, static_cast<std::size_t>(n));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  close(fds[0]);
  EXPECT_EQ(test::WaitForEnd(chooser, std::chrono::seconds(30)), 0);

  const std::string dropped = "vorlboot: record-dropped lines=";
  std::size_t lines = 0, missed = 0;
  std::string last;
  std::istringstream in(got);
  for (std::string line; std::getline(in, line); last = line) {
    if (line.rfind(dropped, 0) == 0) {
      missed += std::stoul(line.substr(dropped.size()));
    } else {
      ++lines;
    }
  }
  EXPECT_EQ(last.rfind(dropped, 0), 0u) << last;
  EXPECT_GT(missed, 0u);
  EXPECT_EQ(lines + missed, expected);
}

TEST_F(RecordStreams, ClosedOutputAndErrorEndInNoFileOfOursAndTheStartEnds) {
  const std::string r = test::RecorderPath();
  dir_.Write("config/VORL.INI",
             "[Options]\nCountdown=0\nDefault=C\nRememberLast=1\n[Configurations]\n1=C\n[C]\n"
             "a=A,\"" + r + " a\"\nm=M,\"/nonexistent/program\" optional\nb=B,\"" + r + " b\"\n");
  setenv("XDG_STATE_HOME", (dir_.path() / "state").c_str(), 1);
  pid_t chooser = test::StartProgramWithStreams({VORL_BOOT_BINARY}, -1, -1);
  EXPECT_EQ(test::WaitForEnd(chooser, std::chrono::seconds(30)), 0);
  unsetenv("XDG_STATE_HOME");
  EXPECT_EQ(Started(2), (std::vector<std::string>{"a", "b"}));
  for (const auto& file : std::filesystem::recursive_directory_iterator(dir_.path())) {
    if (!file.is_regular_file()) continue;
    EXPECT_EQ(test::ReadFile(file.path()).find("vorlboot:"), std::string::npos) << file.path();
  }
}

}  // namespace
}  // namespace vorl
