/*
 * Checks how an entry's value is split into program and parameters, and the exact wording and
 * length of the messages shown when a start fails. The parsing cases run through one parameterised
 * test that compares whole results, including those where no entry can be made out. The message
 * test stands apart and compares complete strings.
 */
#include <gtest/gtest.h>

#include "launcher/launch_entry.h"
#include "launcher/launch_messages.h"

namespace vorl {
namespace {

struct EntryCase {
  const char* name;
  std::string value;
  // An empty optional here means the value is not a well-formed entry. Inside a parsed entry,
  // absent parameters and empty ones differ: "CLOCK.EXE" has none, while "prog " with its blank
  // has an empty string.
  std::optional<ParsedEntry> expected;
};
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

class LaunchEntries : public testing::TestWithParam<EntryCase> {};

TEST_P(LaunchEntries, Parse) { EXPECT_EQ(ParseLaunchEntry(GetParam().value), GetParam().expected); }

// The program begins two characters after the first comma, whatever the skipped character is, and
// the text ends at the last quote within the first 255 characters. A,B,"prog" thus skips B and
// gives ,"prog as the program. In CutAt255First the inner quote is the 246th character and the
// closing one lies beyond the cut, so the text ends at the inner one.
INSTANTIATE_TEST_SUITE_P(Cases, LaunchEntries, testing::Values(
    EntryCase{"WithParameters", R"(Editor,"C:\WINDOWS\NOTEPAD.EXE C:\AUTOEXEC.BAT")",
              ParsedEntry{R"(C:\WINDOWS\NOTEPAD.EXE)", R"(C:\AUTOEXEC.BAT)"}},
    EntryCase{"NoParameters", R"(Clock,"CLOCK.EXE")", ParsedEntry{"CLOCK.EXE", std::nullopt}},
    EntryCase{"SeveralBlanks", R"(T,"/usr/bin/xterm -e top -d 2")", ParsedEntry{"/usr/bin/xterm", "-e top -d 2"}},
    EntryCase{"BlankBeforeQuote", R"(Ed, "ed file")", ParsedEntry{"\"ed", "file"}},
    EntryCase{"EmptyQuotes", R"(E,"")", ParsedEntry{"", std::nullopt}},
    EntryCase{"BlankAtEnd", R"(E,"prog ")", ParsedEntry{"prog", ""}},
    EntryCase{"TextAfterLastQuoteDropped", R"(E,"prog a" trailing)", ParsedEntry{"prog", "a"}},
    EntryCase{"InnerQuotesCutAtLast", R"(E,"prog "x y"")", ParsedEntry{"prog", "\"x y\""}},
    EntryCase{"FirstCommaCounts", R"(A,B,"prog")", ParsedEntry{",\"prog", std::nullopt}},
    EntryCase{"AnyCharAfterCommaSkipped", R"(A,xprog")", ParsedEntry{"prog", std::nullopt}},
    EntryCase{"NoQuote", "Editor,prog", std::nullopt},
    EntryCase{"Empty", "", std::nullopt},
    EntryCase{"NoCommaBeforeLastQuote", R"(Editor "prog",)", std::nullopt},
    EntryCase{"ClosingQuoteMissing", R"(Editor,"prog)", std::nullopt},
    EntryCase{"CutAt255First", R"(E,"p )" + std::string(240, 'a') + "\"" + std::string(20, 'b') + "\"",
              ParsedEntry{"p", std::string(240, 'a')}},
    EntryCase{"ClosingQuoteBeyond255", R"(E,"p )" + std::string(300, 'a') + "\"", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LaunchMessages, AreBuiltExactly) {
  EXPECT_EQ(NoAssociationMessage("notes.xyz"), "notes.xyz has no association.\r\nCannot start program!");
  EXPECT_EQ(ShellErrorMessage(2, R"(C:\WINDOWS\NOTEPAD.EXE)"),
            "Received error 2 while trying \r\nto start application C:\\WINDOWS\\NOTEPAD.EXE\r\n\r\n"
            "Please contact Kestrane Software if the problem persists");
  EXPECT_EQ(MalformedEntryMessage("Editor", "Office"),
            "The entry \"Editor\" of configuration \"Office\" is not of the form "
            "Label,\"Program Parameters\".\r\nCannot start program!");
  // Messages are held to 255 characters: 250 of the name and 5 of " has " fill them exactly, and
  // the rest of the sentence is dropped.
  std::string longName(250, 'p');
  EXPECT_EQ(ShellErrorMessage(5, longName).size(), 255u);
  EXPECT_EQ(NoAssociationMessage(longName), longName + " has ");
}

}  // namespace
}  // namespace vorl
