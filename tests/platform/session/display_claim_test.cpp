// One chooser per user and display: the claim is on the display itself,
// however DISPLAY is spelt, and nothing another user leaves behind or owns
// turns it off silently.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <map>

#include "platform/session/claim_underway.h"
#include "platform/session/display_claim.h"
#include "support/xvfb.h"

namespace vorl {
namespace {

EnvLookup Env(std::map<std::string, std::string> vars) {
  return [vars = std::move(vars)](const char* name) -> const char* {
    auto it = vars.find(name);
    return it == vars.end() ? nullptr : it->second.c_str();
  };
}

TEST(ClaimedDisplay, EverySpellingOfADisplayIsOneName) {
  for (const char* spelling : {":7", ":7.0", ":07", "unix:7", "unix/:7", "unix:7.1", "myhost/unix:7", ":007.0"}) {
    EXPECT_EQ(ClaimedDisplay(Env({{"DISPLAY", spelling}})), "x11-:7") << spelling;
  }
  EXPECT_EQ(ClaimedDisplay(Env({{"DISPLAY", ":0"}})), "x11-:0");
  EXPECT_EQ(ClaimedDisplay(Env({{"DISPLAY", ":70"}})), "x11-:70");
  EXPECT_EQ(ClaimedDisplay(Env({{"DISPLAY", "desk:7"}})), "x11-desk:7");
  EXPECT_EQ(ClaimedDisplay(Env({{"WAYLAND_DISPLAY", "wayland-1"}})), "wayland-wayland-1");
  EXPECT_EQ(ClaimedDisplay(Env({})), "");
}

TEST(DisplayClaim, OnAnXDisplayTheSelectionIsHeldWhateverTheSpellingAndLetGoOfAtTheEnd) {
  test::Xvfb server;
  ASSERT_TRUE(server.ok());
  const std::string number = server.display().substr(1);
  // Nothing of ours elsewhere to hold it: a runtime folder nobody may write,
  // and /tmp as another user may have left it.
  unsetenv("XDG_RUNTIME_DIR");
  setenv("DISPLAY", server.display().c_str(), 1);
  auto first = std::make_unique<DisplayClaim>(std::getenv);
  EXPECT_EQ(first->outcome(), DisplayClaim::Outcome::Ours);
  for (const std::string& spelling : {":" + number, ":" + number + ".0", "unix/:" + number, ":0" + number}) {
    setenv("DISPLAY", spelling.c_str(), 1);
    DisplayClaim second(std::getenv);
    EXPECT_EQ(second.outcome(), DisplayClaim::Outcome::HeldByAnother) << spelling;
  }
  first.reset();
  DisplayClaim again(std::getenv);
  EXPECT_EQ(again.outcome(), DisplayClaim::Outcome::Ours);
  unsetenv("DISPLAY");
}

// The chooser lets its environment change once the claim says it has read
// it: said once however the claim goes, and the claim made on a thread of
// its own is the same claim.
TEST(DisplayClaim, SaysOnceThatItHasReadTheEnvironmentAndIsTheSameMadeBeside) {
  test::Xvfb server;
  ASSERT_TRUE(server.ok());
  unsetenv("XDG_RUNTIME_DIR");
  const std::string wayland = "wayland-vorl-said-" + std::to_string(getpid());
  for (const auto& env : {Env({{"DISPLAY", server.display()}}), Env({{"WAYLAND_DISPLAY", wayland}}), Env({}),
                          Env({{"DISPLAY", ":999"}})}) {
    int said = 0;
    DisplayClaim claim(env, [&said] { ++said; });
    EXPECT_EQ(said, 1);
  }
  setenv("DISPLAY", server.display().c_str(), 1);
  {
    ClaimUnderway first(std::getenv);
    first.AwaitEnvironmentRead();
    EXPECT_EQ(first.Made().outcome(), DisplayClaim::Outcome::Ours);
    ClaimUnderway second(std::getenv);
    EXPECT_EQ(second.Made().outcome(), DisplayClaim::Outcome::HeldByAnother);
  }
  ClaimUnderway again(std::getenv);
  EXPECT_EQ(again.Made().outcome(), DisplayClaim::Outcome::Ours);
  unsetenv("DISPLAY");
}

TEST(DisplayClaim, WithOnlyAWaylandDisplayAnAbstractSocketIsHeldAndSquattingIsTold) {
  const std::string display = "wayland-vorl-test-" + std::to_string(getpid());
  auto env = Env({{"WAYLAND_DISPLAY", display}});
  {
    DisplayClaim first(env);
    EXPECT_EQ(first.outcome(), DisplayClaim::Outcome::Ours);
    DisplayClaim second(env);
    EXPECT_EQ(second.outcome(), DisplayClaim::Outcome::HeldByAnother);
  }
  if (getuid() != 0) GTEST_SKIP() << "another user's squatting needs root to be another user";
  // Another user takes the name first: told, not taken for a chooser of ours.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t other = fork();
  if (other == 0) {
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(1);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = "vorlboot/0/wayland-" + display;
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (bind(fd, reinterpret_cast<sockaddr*>(&address),
             static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size())) != 0 ||
        listen(fd, 1) != 0) {
      _exit(1);
    }
    (void)!write(ready[1], "x", 1);
    pause();
    _exit(0);
  }
  char c;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  DisplayClaim mine(env);
  EXPECT_EQ(mine.outcome(), DisplayClaim::Outcome::NotPossible);
  EXPECT_EQ(mine.why(), "its name is held by another user");
  kill(other, SIGTERM);
  waitpid(other, nullptr, 0);
}

}  // namespace
}  // namespace vorl
