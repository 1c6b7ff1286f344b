// The chooser's requests to a helper program never wait for it: a helper
// that takes no more (busy, or stuck) has the rest passed over at once,
// and lines it took part of go whole, before the next.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>

#include "platform/shell/child_reaper.h"
#include "platform/shell/helper_channel.h"
#include "support/process.h"
#include "support/temp_dir.h"

namespace vorl {
namespace {

TEST(HelperChannel, AHelperThatNeverReadsHoldsNoRequestUp) {
  ChildReaper reaper;
  // A real program that never reads its standard input.
  HelperChannel helper(reaper, {"/bin/sleep", "30"});
  ASSERT_TRUE(helper.Ensure());
  const std::string line = "4711 vorlboot-1-2-3_TIME0 iconic desktop=2 tell limit=90000\n";
  const auto since = std::chrono::steady_clock::now();
  int taken = 0, passedOver = 0;
  for (int i = 0; i < 20000; ++i) (helper.Send(line) ? taken : passedOver)++;
  EXPECT_LT(std::chrono::steady_clock::now() - since, std::chrono::seconds(2));
  EXPECT_GT(taken, 0);
  EXPECT_GT(passedOver, 0);
  EXPECT_TRUE(helper.Open());
  kill(helper.Pid(), SIGTERM);
}

TEST(HelperChannel, WhatAHelperTakesLaterArrivesInWholeLines) {
  test::TempDir dir;
  const auto got = dir.path() / "got.txt";
  ChildReaper reaper;
  // Reads nothing for a while, then everything.
  HelperChannel helper(reaper, {"/bin/sh", "-c", "sleep 1; cat > \"$0\"", got.string()});
  ASSERT_TRUE(helper.Ensure());
  std::string sent;
  for (int i = 0; i < 5000; ++i) {
    const std::string line = std::to_string(100000 + i) + " - iconic\n";
    if (helper.Send(line)) sent += line;
  }
  // What was left of a line it took part of goes once it reads again.
  std::vector<std::string> none;
  for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
       std::chrono::steady_clock::now() < until;) {
    helper.Receive(none);
    if (test::ReadFile(got).size() >= sent.size()) break;
  }
  kill(helper.Pid(), SIGTERM);
  EXPECT_EQ(test::ReadFile(got), sent);
}

}  // namespace
}  // namespace vorl
