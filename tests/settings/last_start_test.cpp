// Which entry each event of the last start is of: the record names an entry
// only where it waits or is passed over.
#include <gtest/gtest.h>

#include "settings/last_start.h"

namespace vorl {
namespace {

using Kind = EntryOutcome::Kind;

std::vector<KeptEvent> Events(const std::vector<std::string>& lines) {
  std::vector<KeptEvent> events;
  std::int64_t ms = 0;
  // The time steps before it is stored, so the first line is at 10 ms and the third at 30.
  for (const std::string& line : lines) events.push_back({ms += 10, ParsedRecordLine(line)});
  return events;
}

TEST(LastStartOf, EachEntryGetsItsOwnEventsInStartOrder) {
  // The started and refused lines name no entry, so only their place tells whose they are: xclock
  // comes before Gone is passed over and is Clock's, and the refusal follows Mail's wait and is
  // Mail's.
  const auto events = Events({
      "start configuration=\"Work\" by=double-click",
      "mouse buttons=normal route=pointer-map",
      "started program=\"/usr/bin/xclock\" pid=10 unit=none",
      "passed-over entry=\"Gone\" configuration=\"Work\" optional program=\"x\" result=2",
      "waiting for=network entry=\"Mail\" configuration=\"Work\" timeout=30",
      "waited for=network entry=\"Mail\" configuration=\"Work\" ms=1500",
      "refused program=\"thunderbird\" result=2",
      "passed-over entry=\"Late\" configuration=\"Work\" condition=\"hours=22-6\"",
      "common configuration=\"Tools\"",
      "started program=\"/usr/bin/true\" pid=11 unit=none",
  });
  LastStart work = LastStartOf(events, "Work", {"Clock", "Gone", "Mail", "Late", "Never"});
  ASSERT_TRUE(work.kept && work.ran);
  std::vector<Kind> kinds;
  for (const auto& entry : work.entries) kinds.push_back(entry.kind);
  // Never stays NotRun: the last started line comes after the "common" line, so it belongs to
  // Tools and not to Work's remaining entry.
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Started, Kind::PassedOver, Kind::Refused, Kind::PassedOver, Kind::NotRun}));
  EXPECT_EQ(work.entries[0].event.Value("pid"), "10");
  EXPECT_EQ(work.entries[0].unixMs, 30);
  // Mail keeps both its waiting and its waited line, in that order; the assertion stops the test
  // before waits[1] is read from a shorter list.
  ASSERT_EQ(work.entries[2].waits.size(), 2u);
  EXPECT_EQ(work.entries[2].waits[1].Value("ms"), "1500");
  EXPECT_EQ(work.entries[3].event.Value("condition"), "hours=22-6");

  LastStart tools = LastStartOf(events, "Tools", {"True"});
  EXPECT_TRUE(tools.ran);
  EXPECT_EQ(tools.entries[0].event.Value("pid"), "11");
  // A record without the configuration gives `ran` false; an empty record gives `kept` false.
  EXPECT_FALSE(LastStartOf(events, "Games", {"A"}).ran);
  EXPECT_FALSE(LastStartOf({}, "Work", {"A"}).kept);
}

}  // namespace
}  // namespace vorl
