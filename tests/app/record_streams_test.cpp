// The real chooser started as sessions start it when something is amiss
// with its standard streams: an error stream nobody reads, or output and
// error closed. The start goes through to its last entry and ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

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

TEST_F(RecordStreams, AnErrorStreamNobodyReadsHoldsNoStartUp) {
  // 600 refusals of long-named optional programs fill any pipe many times.
  std::string profile = "[Options]\nCountdown=0\nDefault=C\n[Configurations]\n1=C\n[C]\n";
  const std::string longName = "/nonexistent/" + std::string(200, 'p');
  for (int i = 0; i < 600; ++i) {
    profile += "m" + std::to_string(i) + "=M,\"" + longName + std::to_string(i) + "\" optional\n";
  }
  profile += "last=L,\"" + test::RecorderPath() + " last\"\n";
  dir_.Write("config/VORL.INI", profile);
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  pid_t chooser = test::StartProgramWithStreams({VORL_BOOT_BINARY}, 1, fds[1]);
  close(fds[1]);
  EXPECT_EQ(test::WaitForEnd(chooser, std::chrono::seconds(60)), 0);
  EXPECT_EQ(Started(1), std::vector<std::string>{"last"});
  close(fds[0]);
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
