// sway's IPC against a peer that stalls, trickles, floods or announces a
// reply larger than any: the mouse setting's command and the workspace
// helper each end by their deadlines, and nothing grows without bound.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "contract/helpers.h"
#include "platform/sway/sway_ipc.h"
#include "support/process.h"
#include "support/stalling_peer.h"
#include "support/temp_dir.h"

namespace vorl {
namespace {

using Mode = test::StallingPeer::Mode;
using std::chrono::milliseconds;

class StallingSway : public testing::TestWithParam<Mode> {
 protected:
  test::TempDir dir_;
  std::string socket_ = (dir_.path() / "sway.sock").string();
};

TEST_P(StallingSway, ACommandFailsByItsDeadline) {
  test::StallingPeer peer(socket_, GetParam());
  ASSERT_TRUE(peer.ok());
  const auto since = std::chrono::steady_clock::now();
  const sway::CommandResult result = sway::RunCommand(socket_, "input type:pointer left_handed enabled", milliseconds(500));
  // A peer that stops answering is told from one that refuses.
  EXPECT_EQ(result, GetParam() == Mode::Silent || GetParam() == Mode::Trickle ? sway::CommandResult::NoAnswer
                                                                               : sway::CommandResult::Refused);
  EXPECT_LT(std::chrono::steady_clock::now() - since, milliseconds(1500));
}

TEST_P(StallingSway, TheWorkspaceHelperEndsByItsLimit) {
  // The subscription and the first command are answered; then it misbehaves.
  test::StallingPeer peer(socket_, GetParam(), 1);
  ASSERT_TRUE(peer.ok());
  setenv("SWAYSOCK", socket_.c_str(), 1);
  int fds[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
  const std::string helper = std::filesystem::path(VORL_BOOT_BINARY).parent_path() / contract::kWorkspaceHelper;
  // Its requests on its standard input, as the chooser gives them.
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], 0);
    execl(helper.c_str(), helper.c_str(), "--limit-ms", "1000", nullptr);
    _exit(127);
  }
  close(fds[1]);
  const std::string request = contract::WorkspaceRequestLine({.pid = getpid(), .workspace = 2});
  ASSERT_EQ(send(fds[0], request.data(), request.size(), MSG_NOSIGNAL), static_cast<ssize_t>(request.size()));
  close(fds[0]);
  unsetenv("SWAYSOCK");
  const auto since = std::chrono::steady_clock::now();
  EXPECT_NE(test::WaitForEnd(pid, std::chrono::seconds(10)), -1) << "still running: killed";
  EXPECT_LT(std::chrono::steady_clock::now() - since, std::chrono::seconds(5));
}

INSTANTIATE_TEST_SUITE_P(Peers, StallingSway,
                         testing::Values(Mode::Silent, Mode::Trickle, Mode::Flood, Mode::HugeAnnounce),
                         [](const auto& info) {
                           switch (info.param) {
                             case Mode::Silent: return std::string("Silent");
                             case Mode::Trickle: return std::string("Trickle");
                             case Mode::Flood: return std::string("Flood");
                             case Mode::HugeAnnounce: return std::string("HugeAnnounce");
                           }
                           return std::string("Other");
                         });

TEST(SwayReplies, SuccessIsEveryCommandsOwn) {
  EXPECT_TRUE(sway::CommandsSucceeded(R"([{"success": true}])"));
  EXPECT_TRUE(sway::CommandsSucceeded(R"([ { "success" :true }, {"success":true} ])"));
  EXPECT_FALSE(sway::CommandsSucceeded(R"([{"success": true}, {"success": false, "error": "x"}])"));
  EXPECT_FALSE(sway::CommandsSucceeded(R"([{"error": "\"success\": true"}])"));
  EXPECT_FALSE(sway::CommandsSucceeded("[]"));
}

}  // namespace
}  // namespace vorl
