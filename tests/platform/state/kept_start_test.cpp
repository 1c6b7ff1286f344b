// The last start's record as the chooser keeps it: events back as they were
// noted, bounded, written only by a run that began a start.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/state/kept_start.h"
#include "support/temp_dir.h"

namespace vorl {
namespace {

namespace fs = std::filesystem;

// The log that KeptStartLog wraps: it keeps each line it is handed, so a test can count what was
// passed on. Overriding the string form of Note would hide the base's other forms, so the
// using-declaration brings them back into view.
class Recorded : public StartLog {
 public:
  using StartLog::Note;
  void Note(const std::string& line) override { lines.push_back(line); }
  std::vector<std::string> lines;
};

TEST(KeptStart, EventsComeBackWithTheirTimesAndNamesUnescaped) {
  test::TempDir dir;
  const std::string state = dir.path() / "state";
  auto env = [&](const char* name) -> const char* { return std::string_view(name) == "XDG_STATE_HOME" ? state.c_str() : nullptr; };
  Recorded inner;
  // Each look at the clock returns the number and then adds one, so the times also count the
  // looks: 1000 for the first event and 1003 for the fourth means one look for each Note.
  std::int64_t now = 1000;
  // The name holds a quote, a backslash, a control byte and a right-to-left override. Comparing
  // whole events below shows that reading undoes whatever escaping the writing did.
  const StartEvent start = StartEvent("start").Name("configuration", "Off\"ice \\ \x01 \xE2\x80\xAE").Word("by", "count");
  const StartEvent started = StartEvent("started").Name("program", "/usr/bin/x y").Word("pid", "42").Word("unit", "none");
  const StartEvent passed =
      StartEvent("passed-over").Name("entry", "P").Name("configuration", "A").Flag("optional").Word("result", "2");
  {
    // The block ends this log's life before the file is read, so the test does not depend on when
    // within that life the file is written.
    KeptStartLog kept(inner, env, [&] { return now++; });
    kept.Note(start);
    kept.Note("passed over the profile /x: too large");
    kept.Note(started);
    kept.Note(passed);
  }
  EXPECT_EQ(inner.lines.size(), 4u);  // the record still goes where it went
  std::vector<KeptEvent> back = ReadKeptStart(env);
  ASSERT_EQ(back.size(), 4u);
  EXPECT_EQ(back[0].unixMs, 1000);
  EXPECT_EQ(back[0].event, start);
  EXPECT_EQ(back[2].event, started);
  EXPECT_EQ(back[3].event, passed);
  EXPECT_EQ(back[3].unixMs, 1003);
  struct stat st {};
  ASSERT_EQ(stat((state + "/vorlboot/last-start").c_str(), &st), 0);
  // The mask drops the file type bits from st_mode and leaves the permissions: read and write for
  // the owner, nothing for group or others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(KeptStart, ARunThatStartedNothingKeepsTheLastStartAndARecordIsBounded) {
  test::TempDir dir;
  const std::string state = dir.path() / "state";
  auto env = [&](const char* name) -> const char* { return std::string_view(name) == "XDG_STATE_HOME" ? state.c_str() : nullptr; };
  Recorded inner;
  {
    KeptStartLog kept(inner, env);
    kept.Note(StartEvent("start").Name("configuration", "A").Word("by", "count"));
    // With the start before them, kKeptStartMaxEvents + 11 events are noted. The first
    // kKeptStartMaxEvents are kept and one closing left-out event counts the other 11, hence the
    // size of the maximum plus one.
    for (std::size_t i = 0; i < kKeptStartMaxEvents + 10; ++i) kept.Note(StartEvent("started").Word("pid", std::to_string(i)));
  }
  std::vector<KeptEvent> bounded = ReadKeptStart(env);
  ASSERT_EQ(bounded.size(), kKeptStartMaxEvents + 1);
  EXPECT_EQ(bounded.back().event, StartEvent("left-out").Word("events", "11"));
  {
    KeptStartLog closed(inner, env);  // a window closed: no start
    closed.Note("passed over the profile /x: too large");
  }
  EXPECT_EQ(ReadKeptStart(env).size(), kKeptStartMaxEvents + 1);
  // A link where the file goes is replaced, never written through.
  const fs::path elsewhere = dir.Write("elsewhere", "mine\n");
  fs::remove(state + "/vorlboot/last-start");
  fs::create_symlink(elsewhere, state + "/vorlboot/last-start");
  EXPECT_TRUE(ReadKeptStart(env).empty());
  {
    KeptStartLog kept(inner, env);
    kept.Note(StartEvent("start").Name("configuration", "B").Word("by", "count"));
  }
  EXPECT_EQ(test::ReadFile(elsewhere), "mine\n");
  // One event, not one more than before: a new start begins the record afresh.
  EXPECT_EQ(ReadKeptStart(env).size(), 1u);
}

}  // namespace
}  // namespace vorl
