// The real program under a real X server: it counts down from 1, starts the
// default configuration and the Common one, sets the pointer map, and ends
// by itself with 0.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <thread>

#include "support/recorder_log.h"
#include "support/temp_dir.h"
#include "support/xvfb.h"

namespace vorl {
namespace {

int FirstButton(const std::string& display) {
  xcb_connection_t* c = xcb_connect(display.c_str(), nullptr);
  auto* reply = xcb_get_pointer_mapping_reply(c, xcb_get_pointer_mapping(c), nullptr);
  int first = reply ? xcb_get_pointer_mapping_map(reply)[0] : -1;
  free(reply);
  xcb_disconnect(c);
  return first;
}

// Runs the program to its end; -1 when it had to be killed.
int RunToEnd(const std::vector<std::string>& args, std::chrono::seconds limit) {
  pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(EndToEnd, CountsDownStartsInOrderSetsTheMouseAndEnds) {
  test::Xvfb server;
  ASSERT_TRUE(server.ok());
  test::TempDir dir;
  auto record = dir.path() / "record.txt";
  const std::string recorder = test::RecorderPath();
  dir.Write("config/VORL.INI",
            "[Options]\nCountdown=1\nDefault=Office\nCommon=Tools\n"
            "[Configurations]\n1=Games\n2=Office\n3=Tools\n"
            "[Games]\ng=G,\"" + recorder + " games\"\n"
            "[Office]\nSwapMouse=1\na=First,\"" + recorder + " office-1 \"two words\"\"\n"
            "b=Second,\"" + recorder + " office-2\"\n"
            "[Tools]\nt=Tool,\"" + recorder + " tools\"\n");
  setenv("DISPLAY", server.display().c_str(), 1);
  setenv("XDG_CONFIG_HOME", (dir.path() / "config").c_str(), 1);
  setenv("XDG_CONFIG_DIRS", (dir.path() / "none").c_str(), 1);
  setenv("VORL_RECORD_FILE", record.c_str(), 1);
  unsetenv("QT_QPA_PLATFORM");
  unsetenv("XDG_SESSION_TYPE");
  ASSERT_EQ(FirstButton(server.display()), 1);

  // Arguments, Qt's own options among them, are not read.
  EXPECT_EQ(RunToEnd({VORL_BOOT_BINARY, "-display", ":9999", "-platform", "nowhere", "Games"},
                     std::chrono::seconds(60)),
            0);
  auto records = test::InStartOrder(test::WaitForStartRecords(record, 3, std::chrono::seconds(10)));
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].args, (std::vector<std::string>{"office-1", "two words"}));
  EXPECT_EQ(records[1].args, std::vector<std::string>{"office-2"});
  EXPECT_EQ(records[2].args, std::vector<std::string>{"tools"});
  EXPECT_EQ(FirstButton(server.display()), 3);
}

}  // namespace
}  // namespace vorl
