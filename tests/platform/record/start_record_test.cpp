// The start record's writing: names quoted so that no line reads otherwise
// than it is, and a standard error that nobody reads never holding a start up.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "platform/record/standard_error_log.h"
#include "platform_api/start_log.h"

namespace vorl {
namespace {

TEST(LogQuoted, ControlsAndMarksThatTurnTheTextAreEscapedAndTheRestKept) {
  struct Case {
    std::string text, quoted;
  };
  for (const Case& c : {
           Case{"Office", "\"Office\""},
           Case{"a\"b\\c", "\"a\\\"b\\\\c\""},
           Case{"line\nend\x7f", "\"line\\x0aend\\x7f\""},
           Case{"B\xc3\xbcro \xe2\x82\xac \xe6\x97\xa5", "\"B\xc3\xbcro \xe2\x82\xac \xe6\x97\xa5\""},  // ü € 日 kept
           Case{"next\xc2\x85line csi\xc2\x9b", "\"next\\u0085line csi\\u009b\""},                    // C1 as UTF-8
           Case{"raw\x9b\x85", "\"raw\\x9b\\x85\""},                                                    // C1 bytes alone
           Case{"evil\xe2\x80\xaetxt.exe", "\"evil\\u202etxt.exe\""},                                   // right-to-left override
           Case{"\xe2\x80\x8f\xe2\x81\xa6x\xe2\x81\xa9\xd8\x9c", "\"\\u200f\\u2066x\\u2069\\u061c\""},
           Case{"latin1 \xfc\xe9", "\"latin1 \xfc\xe9\""}}) {
    EXPECT_EQ(LogQuoted(c.text), c.quoted);
  }
}

TEST(StandardErrorLog, APipeNobodyReadsDropsLinesAndTheNextLineThatGoesSaysHowMany) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  fcntl(fds[0], F_SETFL, O_NONBLOCK);
  StandardErrorLog record(fds[1]);
  const std::string name(200, 'x');
  // Far more than a pipe holds: each returns at once.
  for (int i = 0; i < 2000; ++i) record.Note("refused program=\"" + name + "\" result=2");
  EXPECT_GT(record.Dropped(), 0u);
  const std::size_t dropped = record.Dropped();
  char buf[65536];
  std::string got;
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) got.append(buf, static_cast<std::size_t>(n));
  // Every line that went is whole.
  EXPECT_EQ(got.size() % (std::string("vorlboot: refused program=\"\" result=2\n").size() + name.size()), 0u);
  record.Note("common configuration=\"Tools\"");
  got.clear();
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) got.append(buf, static_cast<std::size_t>(n));
  EXPECT_EQ(got, "vorlboot: record-dropped lines=" + std::to_string(dropped) +
                     "\nvorlboot: common configuration=\"Tools\"\n");
  EXPECT_EQ(record.Dropped(), 0u);
  close(fds[0]);
  // A reader that left: no SIGPIPE ends us, the line is dropped.
  record.Note("mouse buttons=normal route=none");
  EXPECT_EQ(record.Dropped(), 1u);
  close(fds[1]);
}

// The journal's stream socket that nobody reads: nothing waits, and what
// arrives is whole lines, a line the socket took part of finished first.
TEST(StandardErrorLog, AJournalStreamNobodyReadsGetsWholeLinesOnly) {
  int fds[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
  int small = 4096;
  setsockopt(fds[1], SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
  fcntl(fds[0], F_SETFL, O_NONBLOCK);
  StandardErrorLog record(fds[1]);
  const std::string name(300, 'y');
  for (int i = 0; i < 500; ++i) record.Note("refused program=\"" + name + "\" result=" + std::to_string(i));
  EXPECT_GT(record.Dropped(), 0u);
  std::string got;
  char buf[65536];
  auto drain = [&] {
    for (ssize_t n; (n = recv(fds[0], buf, sizeof buf, 0)) > 0;) got.append(buf, static_cast<std::size_t>(n));
  };
  drain();
  record.Note("common configuration=\"Tools\"");
  drain();
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got.back(), '\n');
  for (std::size_t start = 0; start < got.size();) {
    std::size_t end = got.find('\n', start);
    const std::string line = got.substr(start, end - start);
    EXPECT_TRUE(line.rfind("vorlboot: refused program=\"" + name + "\" result=", 0) == 0 ||
                line.rfind("vorlboot: record-dropped lines=", 0) == 0 || line == "vorlboot: common configuration=\"Tools\"")
        << line.substr(0, 80);
    start = end + 1;
  }
  EXPECT_NE(got.find("vorlboot: record-dropped lines="), std::string::npos);
  close(fds[0]);
  close(fds[1]);
}

// The record's end: the count of the lines dropped goes once a slow reader
// makes room, over a pipe and over the journal's socket alike; a reader
// that never reads is waited for no longer than the bound, and one that
// left not at all.
TEST(StandardErrorLog, TheEndTellsHowManyWereDroppedOnceTheReaderMakesRoom) {
  for (const bool socket : {false, true}) {
    SCOPED_TRACE(socket ? "socket" : "pipe");
    int fds[2];
    ASSERT_EQ(socket ? socketpair(AF_UNIX, SOCK_STREAM, 0, fds) : pipe(fds), 0);
    StandardErrorLog record(fds[1]);
    const std::string name(200, 'z');
    int lines = 0;
    while (record.Dropped() < 50) {
      record.Note("refused program=\"" + name + "\" result=2");
      ++lines;
    }
    // Nobody reads: the bound is all it waits, and the count is still owed.
    record.End(std::chrono::milliseconds(50));
    EXPECT_EQ(record.Dropped(), 50u);
    // A reader that takes a little at a time, from now on.
    std::string got;
    std::atomic<bool> reading{true};
    std::thread reader([&] {
      char buf[512];
      for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) {
        got.append(buf, static_cast<std::size_t>(n));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
      reading = false;
    });
    record.End(std::chrono::seconds(60));
    EXPECT_EQ(record.Dropped(), 0u);
    close(fds[1]);
    reader.join();
    EXPECT_FALSE(reading);
    const std::string last = "vorlboot: record-dropped lines=50\n";
    ASSERT_GE(got.size(), last.size());
    EXPECT_EQ(got.substr(got.size() - last.size()), last);
    const std::string line = "vorlboot: refused program=\"" + name + "\" result=2\n";
    EXPECT_EQ((got.size() - last.size()) / line.size() + 50, static_cast<std::size_t>(lines));
    EXPECT_EQ((got.size() - last.size()) % line.size(), 0u);
    close(fds[0]);
  }

  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  StandardErrorLog record(fds[1]);
  while (record.Dropped() == 0) record.Note("refused program=\"x\" result=2");
  close(fds[0]);
  const auto start = std::chrono::steady_clock::now();
  record.End(std::chrono::seconds(60));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30)) << "waited for a reader that left";
  close(fds[1]);
}

}  // namespace
}  // namespace vorl
