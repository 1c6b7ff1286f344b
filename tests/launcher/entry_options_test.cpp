/*
 * Checks how the words after an entry's last quote are read. A table feeds whole entry values to
 * ParseEntryOptions, Told flattens the result into one string, and that string is compared with
 * the row's. Each row with a quote also checks that the words leave the parsed launch entry
 * unchanged. A last test goes through the published word lists and makes sure the parser knows
 * what they offer.
 */
#include <gtest/gtest.h>

#include <map>

#include "launcher/entry_options.h"
#include "launcher/launch_entry.h"
#include "platform_api/shell.h"

namespace vorl {
namespace {

// What a case expects, told as the words the options come to.
std::string Told(const EntryOptions& o) {
  // The parts come out in a fixed order by kind, not in the order written, so Normal Delay=1 is
  // told as "delay=1 normal". A row must list its expectations in this order.
  std::string out;
  auto add = [&](const std::string& word) { out += (out.empty() ? "" : " ") + word; };
  for (Awaited what : o.after) add(std::string("after=") + AwaitedName(what));
  // Defaults are left out, so a delay of 0 reads the same as none given. A timeout of 0 does show,
  // since it differs from the default.
  if (o.delaySeconds) add("delay=" + std::to_string(o.delaySeconds));
  if (o.timeoutSeconds != kDefaultTimeoutSeconds) add("timeout=" + std::to_string(o.timeoutSeconds));
  if (o.showMode) add(*o.showMode == SW_SHOWMINIMIZED ? "minimized" : "normal");
  if (o.workspace) add("workspace=" + std::to_string(*o.workspace));
  if (o.optional) add("optional");
  for (const std::string& w : o.unknown) add("unknown:" + w);
  for (const std::string& w : o.outOfRange) add("out-of-range:" + w);
  for (const EntryCondition& c : o.conditions) add("condition:" + c.word);
  for (const std::string& w : o.unreadable) add("unreadable:" + w);
  return out;
}

// The value is what stands right of the equals sign in the profile, label and quoted program
// included; told is the text expected from Told, empty when no option was taken.
struct OptionsCase {
  const char* name;
  std::string value;
  std::string told;
};
void PrintTo(const OptionsCase& c, std::ostream* os) { *os << c.name; }

class EntryOptionWords : public testing::TestWithParam<OptionsCase> {};

TEST_P(EntryOptionWords, Parse) {
  EXPECT_EQ(Told(ParseEntryOptions(GetParam().value)), GetParam().told);
  // The words never change what is started.
  std::string value = GetParam().value;
  // The last quote and not the first, because the parser starts there too: in M,"m after=tray" "x"
  // delay=2 just the delay is an option.
  std::size_t lastQuote = value.rfind('"');
  // A value without quotes has nothing to cut; npos + 1 would wrap to 0 and compare against an
  // empty value.
  if (lastQuote != std::string::npos) {
    EXPECT_EQ(ParseLaunchEntry(value), ParseLaunchEntry(value.substr(0, lastQuote + 1)));
  }
}

// A known name with a bad number is out of range, a known condition with a bad value is
// unreadable, and the rest is unknown, as is a bare "delay" without its equals sign. A repeated
// after= keeps its first place. In the last row M,"m" takes 5 characters and the spaces 250, so
// delay=5 begins just past the 255 that are read.
INSTANTIATE_TEST_SUITE_P(Cases, EntryOptionWords, testing::Values(
    OptionsCase{"None", R"(Mail,"thunderbird")", ""},
    OptionsCase{"NoQuoteAtAll", "Mail,thunderbird after=tray", ""},
    OptionsCase{"Every", R"(Mail,"thunderbird -P x" after=tray delay=5 timeout=60 minimized workspace=2 optional)",
                "after=tray delay=5 timeout=60 minimized workspace=2 optional"},
    OptionsCase{"SeveralWaitsInOrderEachOnce", "M,\"m\"\tafter=network  after=window after=network",
                "after=network after=window"},
    OptionsCase{"AnyCase", R"(M,"m" AFTER=Tray Normal Delay=1)", "after=tray delay=1 normal"},
    OptionsCase{"LastShowModeCounts", R"(M,"m" minimized normal)", "normal"},
    OptionsCase{"Limits", R"(M,"m" delay=3600 timeout=0 workspace=1)", "delay=3600 timeout=0 workspace=1"},
    OptionsCase{"OutOfRange", R"(M,"m" delay=3601 timeout=-1 workspace=0 delay=x delay= workspace=99999999999)",
                "out-of-range:delay=3601 out-of-range:timeout=-1 out-of-range:workspace=0 out-of-range:delay=x "
                "out-of-range:delay= out-of-range:workspace=99999999999"},
    OptionsCase{"Unknown", R"(M,"m" after=panel later delay minimised)",
                "unknown:after=panel unknown:later unknown:delay unknown:minimised"},
    OptionsCase{"ConditionsAmongTheOtherWords",
                R"(M,"m" Desktop=GNOME after=tray host=a;b hours=24-6 session=wayland power=ac not-desktop=KDE x)",
                "after=tray unknown:x condition:Desktop=GNOME condition:host=a;b condition:hours=24-6 "
                "condition:session=wayland condition:power=ac condition:not-desktop=KDE"},
    OptionsCase{"ConditionsUnreadable", R"(M,"m" desktop= hours=1-25 session=mir power= desktop)",
                "unknown:desktop unreadable:desktop= unreadable:hours=1-25 unreadable:session=mir "
                "unreadable:power="},
    OptionsCase{"OnlyAfterTheLastQuote", R"(M,"m after=tray" "x" delay=2)", "delay=2"},
    OptionsCase{"CutAt255LikeTheProgram", R"(M,"m")" + std::string(250, ' ') + "delay=5", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The words vorlcheck offers as "did you mean" are the words the parser reads.
TEST(EntryOptionWordLists, EveryListedWordIsRead) {
  // One valid value for each name that needs one. A name added to the lists but not here makes
  // at() throw, so the test fails until a sample is given.
  const std::map<std::string_view, std::string> values{
      {"after", "tray"},      {"delay", "1"},          {"timeout", "1"},  {"workspace", "1"}, {"desktop", "GNOME"},
      {"not-desktop", "KDE"}, {"session", "x11"},      {"host", "h"},     {"hours", "8-17"},  {"power", "ac"}};
  std::vector<std::string> words(std::begin(kOptionWords), std::end(kOptionWords));
  for (std::string_view name : kOptionNames) words.push_back(std::string(name) + "=" + values.at(name));
  for (std::string_view name : kConditionNames) words.push_back(std::string(name) + "=" + values.at(name));
  for (const std::string& word : words) {
    SCOPED_TRACE(word);
    const EntryOptions o = ParseEntryOptions("M,\"m\" " + word);
    // A word the parser does not take ends up in one of these three lists, so all must be empty.
    EXPECT_TRUE(o.unknown.empty() && o.outOfRange.empty() && o.unreadable.empty());
  }
}

}  // namespace
}  // namespace vorl
