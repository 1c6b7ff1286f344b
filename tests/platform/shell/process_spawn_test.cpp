// Starting a program detached: a set-up step that fails starts nothing and
// says why, rather than starting the program otherwise than asked.
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <filesystem>

#include <unistd.h>

#include "platform/shell/process_spawn.h"
#include "support/temp_dir.h"

namespace vorl {
namespace {

TEST(SpawnDetached, AStandardInputThatCannotBeGivenStartsNothing) {
  test::TempDir dir;
  const auto mark = dir.path() / "started";
  ChildReaper reaper;
  pid_t pid = 0;
  SpawnOptions options;
  options.stdinFd = INT_MAX;  // no descriptor can be that
  options.pidOut = &pid;
  EXPECT_EQ(SpawnDetached(reaper, "/bin/sh", {"sh", "-c", "touch \"$0\"", mark.string()}, options), EBADF);
  EXPECT_EQ(pid, 0);

  options.stdinFd = -1;
  ASSERT_EQ(SpawnDetached(reaper, "/bin/sh", {"sh", "-c", "touch \"$0\"", mark.string()}, options), 0);
  EXPECT_GT(pid, 0);
  for (int i = 0; i < 200 && !std::filesystem::exists(mark); ++i) usleep(10000);
  EXPECT_TRUE(std::filesystem::exists(mark)) << "the start that could be set up did not run";
}

}  // namespace
}  // namespace vorl
