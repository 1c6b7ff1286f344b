// A launch entry in the parts the window edits, and what the chooser's own
// parsers say of it.
#include <gtest/gtest.h>

#include "profile_edit/configurations.h"
#include "profile_edit/entry_text.h"

namespace vorl {
namespace {

using Kind = EntryProblem::Kind;

// The parts are label, command and options, in that order. The options are kept as one text here,
// not split into words.
struct SplitCase {
  const char* name;
  std::string value;
  EntryParts parts;
};
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }
class EntrySplit : public testing::TestWithParam<SplitCase> {};

TEST_P(EntrySplit, PartsJoinBackToTheValue) {
  const SplitCase& c = GetParam();
  EXPECT_EQ(SplitEntry(c.value), c.parts);
  // A value without a quote is all label and has no command, so joining it back is not asked for.
  if (!c.parts.command.empty()) EXPECT_EQ(JoinEntry(c.parts), c.value);
}

// The command runs from the first quote to the last one, which lets it hold quotes of its own:
// "xmessage "Hello there"" gives xmessage "Hello there". What follows the last quote is the
// options, without the blank between.
INSTANTIATE_TEST_SUITE_P(Cases, EntrySplit, testing::Values(
    SplitCase{"plain", "Clock,\"xclock -digital\"", {"Clock", "xclock -digital", ""}},
    SplitCase{"quotes_inside", "Greeting,\"xmessage \"Hello there\"\"", {"Greeting", "xmessage \"Hello there\"", ""}},
    SplitCase{"options_after", "Mail,\"thunderbird\" after=network timeout=60",
              {"Mail", "thunderbird", "after=network timeout=60"}},
    SplitCase{"no_quote_is_all_label", "just words", {"just words", "", ""}},
    SplitCase{"a_desktop_id", "Editor,\"org.gnome.gedit.desktop\" optional",
              {"Editor", "org.gnome.gedit.desktop", "optional"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EntryProblems, WhatTheChoosersParsersSay) {
  EXPECT_EQ(EntryProblems({"Clock", "xclock", "after=network delay=5 minimized desktop=GNOME"}),
            std::vector<EntryProblem>{});
  // Each word is judged by itself and the problems come in the order of the words, so one bad word
  // does not hide the next. A delay of 5 passes above, while 99999 is reported as out of range.
  EXPECT_EQ(EntryProblems({"Clock", "xclock", "soon delay=99999 hours=25-3"}),
            (std::vector<EntryProblem>{{Kind::UnknownWord, "soon"}, {Kind::OutOfRange, "delay=99999"},
                                       {Kind::Unreadable, "hours=25-3"}}));
  // These look at the first problem alone, so others may follow it without failing the test.
  EXPECT_EQ(EntryProblems({"A,B", "x", ""}).front().kind, Kind::CommaInLabel);
  EXPECT_EQ(EntryProblems({"Clock", "", ""}), (std::vector<EntryProblem>{{Kind::NoProgram, {}}}));
  EXPECT_EQ(EntryProblems({"Clock", "x\ny", ""}).front().kind, Kind::NotOneLine);
  EXPECT_EQ(EntryProblems({"Clock", std::string(300, 'x'), ""}).front().kind, Kind::TooLong);
}

TEST(ConfigurationEntries, AreTheSectionsKeysButSwapMouseInFileOrder) {
  EditedProfile profile("[Work]\nSwapMouse=1\nb=B,\"b\"\n; off=X,\"x\"\nswapmouse=S,\"s\"\na=A,\"a\"\n");
  std::vector<std::string> names;
  // The section is asked for in lower case and still found, yet the key swapmouse counts as an
  // entry because it is not the exact SwapMouse. The line that is commented out is no entry.
  for (const auto& entry : ConfigurationEntries(profile, "work")) names.push_back(entry.name);
  EXPECT_EQ(names, (std::vector<std::string>{"b", "swapmouse", "a"}));
  auto entries = ConfigurationEntries(profile, "Work");
  // The three entries share out the lines they already hold, in the order given: a takes the
  // first, then b and swapmouse. The SwapMouse line and the comment between the entries stay in
  // place.
  profile.PlaceLines({entries[2].line, entries[0].line, entries[1].line});
  EXPECT_EQ(profile.Text(), "[Work]\nSwapMouse=1\na=A,\"a\"\n; off=X,\"x\"\nb=B,\"b\"\nswapmouse=S,\"s\"\n");
}

}  // namespace
}  // namespace vorl
