// The start record's writing: names quoted so that no line reads otherwise
// than it is, and a standard error that nobody reads never holding a start up.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>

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

}  // namespace
}  // namespace vorl
