// The profile as the settings program edits it: every example and fixture
// comes back byte for byte, one changed value is one changed line, and the
// chooser's reader reads what was set.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "profile_edit/configurations.h"
#include "profile_edit/edited_profile.h"
#include "support/temp_dir.h"

namespace vorl {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps carriage returns and every other byte as stored, which the byte for byte
// comparisons need. A file that cannot be opened gives an empty string, not an error.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The profiles the man page shows, out of its no-fill blocks.
std::vector<std::string> ManPageExamples(const fs::path& page) {
  std::vector<std::string> examples;
  std::istringstream in(Slurp(page));
  std::string line, block;
  bool inside = false;
  while (std::getline(in, line)) {
    if (line == ".nf") {
      inside = true, block.clear();
    } else if (line == ".fi") {
      inside = false;
      // A no-fill block without a bracket has no section header, so it is some other sample and
      // not a profile.
      if (block.find('[') != std::string::npos) examples.push_back(block);
    } else if (inside) {
      // The page's roff escapes are turned into what its reader sees: \e prints a backslash and \-
      // a minus, so "a\-b" becomes "a-b".
      for (std::size_t at; (at = line.find("\\e")) != std::string::npos;) line.replace(at, 2, "\\");
      for (std::size_t at; (at = line.find("\\-")) != std::string::npos;) line.replace(at, 2, "-");
      block += line + "\n";
    }
  }
  return examples;
}

struct Example {
  std::string name, bytes;
};

// Gathers the profiles from the source tree at run time, so a new example or fixture is tested
// without being listed here. The name goes with the bytes because the order of a directory is not
// fixed and a failure has to say which file it means.
std::vector<Example> AllExamples() {
  const fs::path root = VORL_SOURCE_DIR;
  std::vector<Example> examples;
  for (const char* folder : {"examples", "tests/check/cases", "tests/platform/ini/profile-cases", "fuzz/corpus/profile"}) {
    for (const auto& file : fs::directory_iterator(root / folder)) {
      const std::string name = file.path().filename();
      // Files in the fuzz corpus are taken whatever they are called; in the other folders the
      // ending picks out the profiles.
      if (name.ends_with(".INI") || name.ends_with(".ini") || std::string(folder).starts_with("fuzz")) {
        examples.push_back({std::string(folder) + "/" + name, Slurp(file.path())});
      }
    }
  }
  int n = 0;
  for (const std::string& text : ManPageExamples(root / "docs/VORL.INI.5")) {
    examples.push_back({"docs/VORL.INI.5 example " + std::to_string(++n), text});
  }
  return examples;
}

// Splits at line feeds only, so a carriage return stays part of its line and a changed line end
// shows as a changed line. Text that ends in a line feed yields a last empty line: "a\n" gives "a"
// and "", while "a" gives one line. A final line end gained or lost therefore changes the count.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  return lines;
}

TEST(EditedProfileRoundTrip, EveryExampleComesBackWholeAndOneValueIsOneLine) {
  const std::vector<Example> examples = AllExamples();
  // Without a least number, folders that had lost their profiles would let the loop pass with
  // little or nothing tested.
  ASSERT_GE(examples.size(), 30u);
  int changed = 0;
  for (const Example& example : examples) {
    SCOPED_TRACE(example.name);
    if (auto why = WhyNotEditable(example.bytes)) continue;  // the refusals have a test of their own
    EditedProfile profile(example.bytes);
    EXPECT_EQ(profile.Text(), example.bytes);
    EXPECT_FALSE(profile.Changed());

    // The first key line of a section the reader searches, where that key
    // is the one the reader finds.
    const EditedProfile::Key* target = nullptr;
    std::string section;
    // Declared outside the loop because target points into it: the loop stops as soon as target is
    // set, so the vector is not assigned again while the pointer is in use.
    std::vector<EditedProfile::Key> keys;
    for (std::string_view name : profile.Reader().Sections()) {
      keys = profile.Keys(name);
      if (!keys.empty()) {
        section = std::string(name);
        target = &keys.front();
        break;
      }
    }
    if (!target) continue;
    const std::string key = target->name;
    profile.Set(section, key, "changed value");
    EXPECT_EQ(profile.Reader().Find(section, key), std::optional<std::string_view>("changed value"));
    const auto before = LinesOf(example.bytes), after = LinesOf(profile.Text());
    // Must stop the test when the counts differ, since the loop below indexes both lists by the
    // size of the first.
    ASSERT_EQ(before.size(), after.size());
    int differ = 0;
    for (std::size_t i = 0; i < before.size(); ++i) differ += before[i] != after[i];
    EXPECT_EQ(differ, 1);
    // Every other value reads as before.
    ProfileDocument original(example.bytes);
    for (std::string_view name : original.Sections()) {
      for (std::string_view other : original.Keys(name)) {
        // Names are folded because the reader finds them whatever their case. A second copy such
        // as [options] beside [Options] leads to the same changed value, so it has to be skipped
        // as well.
        if (FoldAsciiCase(name) == FoldAsciiCase(section) && FoldAsciiCase(other) == FoldAsciiCase(key)) continue;
        EXPECT_EQ(profile.Reader().Find(name, other), original.Find(name, other)) << name << "/" << other;
      }
    }
    ++changed;
  }
  // Examples that are refused or have no key are passed over above, so this makes sure that enough
  // of them really went through a change.
  EXPECT_GE(changed, 25);
}

TEST(EditedProfileRoundTrip, RefusesWhatCannotBeWrittenBackAsItWas) {
  const fs::path cases = fs::path(VORL_SOURCE_DIR) / "tests/platform/ini/profile-cases";
  // value_or turns a missing refusal into empty text, in which the search finds nothing, so a file
  // wrongly accepted fails the check. Part of the reason is compared, which leaves the rest of its
  // wording free.
  EXPECT_NE(WhyNotEditable(Slurp(cases / "utf16le.ini")).value_or("").find("UTF-16"), std::string::npos);
  EXPECT_NE(WhyNotEditable(Slurp(cases / "latin1.ini")).value_or("").find("not UTF-8"), std::string::npos);
  // One byte over the limit is the smallest size that has to be refused.
  EXPECT_NE(WhyNotEditable(std::string(kMaxProfileBytes + 1, 'a')).value_or("").find("64 MiB"), std::string::npos);
  EXPECT_EQ(WhyNotEditable(Slurp(cases / "bom.ini")), std::nullopt);
  EXPECT_EQ(WhyNotEditable("\xC0\xAF"), std::optional<std::string>(
      "it is not UTF-8, and saving would change the bytes that cannot be shown"));  // overlong '/'
  EXPECT_EQ(WhyNotEditable("\xED\xA0\x80").has_value(), true);                     // a surrogate
}

// The texts are std::string and not const char* because one case carries a NUL, which would end a
// C string early.
struct SetCase {
  const char* name;
  std::string before;
  std::string section, key, value;
  std::string after;
};
void PrintTo(const SetCase& c, std::ostream* os) { *os << c.name; }

class EditedProfileSet : public testing::TestWithParam<SetCase> {};

// Two checks that need each other: the exact text shows that nothing else moved, and the reader's
// answer shows that the value was written where the chooser will find it.
TEST_P(EditedProfileSet, WritesOnlyWhatChanged) {
  const SetCase& c = GetParam();
  EditedProfile profile(c.before);
  profile.Set(c.section, c.key, c.value);
  EXPECT_EQ(profile.Text(), c.after);
  EXPECT_EQ(profile.Reader().Find(c.section, c.key), std::optional<std::string_view>(c.value));
}

// Blanks around a value stay, so the three after an empty Default end up behind Work. The reader
// takes one pair of quotes off, so a value that has quotes itself gets a second pair, and so does
// one that begins with a blank. A new key goes straight after the section's last key, ahead of the
// empty line and the comment that belong to the next section. A new section brings the file's own
// line ends and completes an unfinished last line first. The NUL case gives its length because the
// constructor would otherwise stop at the NUL.
INSTANTIATE_TEST_SUITE_P(Cases, EditedProfileSet, testing::Values(
    SetCase{"spacing_and_case_of_the_key_stay", "[options]\r\n  countdown =  5  \r\n", "Options", "Countdown", "12",
            "[options]\r\n  countdown =  12  \r\n"},
    SetCase{"quotes_around_the_value_stay", "[Options]\nDefault='Office'\n", "Options", "Default", "Games",
            "[Options]\nDefault='Games'\n"},
    SetCase{"blanks_at_the_ends_are_quoted", "[Options]\nDefault=Office\n", "Options", "Default", " Games",
            "[Options]\nDefault=\" Games\"\n"},
    SetCase{"a_quoted_pair_is_quoted_again", "[Options]\nDefault=x\n", "Options", "Default", "\"a\"",
            "[Options]\nDefault=\"\"a\"\"\n"},
    SetCase{"an_empty_value_gets_one", "[Options]\nDefault=   \n", "Options", "Default", "Work",
            "[Options]\nDefault=Work   \n"},
    SetCase{"the_first_copy_is_the_one_read", "[Options]\nDefault=A\nDefault=B\n[options]\nDefault=C\n", "Options",
            "Default", "Z", "[Options]\nDefault=Z\nDefault=B\n[options]\nDefault=C\n"},
    SetCase{"a_new_key_goes_after_the_last_key", "[Options]\nCountdown=5\n\n; Games\n[Games]\n", "Options", "Default",
            "Games", "[Options]\nCountdown=5\nDefault=Games\n\n; Games\n[Games]\n"},
    SetCase{"a_new_section_goes_at_the_end_with_the_files_line_ends", "; mine\r\n[A]\r\nx=1", "Options", "Countdown", "3",
            "; mine\r\n[A]\r\nx=1\r\n\r\n[Options]\r\nCountdown=3\r\n"},
    SetCase{"a_later_copy_of_a_section_is_not_the_one_written", "[Options]\n[B]\n[Options]\nCountdown=7\n", "Options",
            "Countdown", "3", "[Options]\nCountdown=3\n[B]\n[Options]\nCountdown=7\n"},
    SetCase{"text_after_a_nul_stays", std::string("[Options]\nCountdown=5\0junk\n", 25), "Options", "Countdown", "8",
            std::string("[Options]\nCountdown=8\0junk\n", 25)},
    SetCase{"an_empty_file", "", "Options", "Countdown", "3", "[Options]\nCountdown=3\n"},
    SetCase{"a_bom_stays", "\xEF\xBB\xBF[Options]\nCountdown=5\n", "Options", "Countdown", "6",
            "\xEF\xBB\xBF[Options]\nCountdown=6\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EditedProfile, LinesAreAddedRemovedAndSwappedWithTheirEndsInPlace) {
  EditedProfile profile("[A]\nx=1\n; note\ny=2");
  auto keys = profile.Keys("A");
  ASSERT_EQ(keys.size(), 2u);
  // The texts change places but the line ends stay where they are: y=2 had none as the last line
  // and gains one, and x=1 becomes the last line without one.
  profile.SwapLines(keys[0].line, keys[1].line);
  EXPECT_EQ(profile.Text(), "[A]\ny=2\n; note\nx=1");
  profile.RemoveLine(profile.Keys("A")[1].line);
  EXPECT_EQ(profile.Text(), "[A]\ny=2\n; note\n");
  // The last argument is the line the new key takes; y=2, which was there, moves down by one.
  profile.Add("A", "z", "3", profile.Keys("A")[0].line);
  EXPECT_EQ(profile.Text(), "[A]\nz=3\ny=2\n; note\n");
  EXPECT_TRUE(profile.Changed());
  // From here on, Changed measures against the text as it now stands, not against the text the
  // profile was opened with.
  profile.MarkSaved();
  EXPECT_FALSE(profile.Changed());
}

TEST(EditedProfile, NewKeyNamesFollowTheSectionsPattern) {
  EditedProfile profile("[Configurations]\n1=A\n3=B\n[Work]\nProgram1=a\nprogram2=b\nSwapMouse=1\n[Empty]\n");
  // The gap at 2 is not filled: after 1 and 3 comes 4.
  EXPECT_EQ(profile.NewKeyName("Configurations", ""), "4");
  // Case is ignored when the names are counted, so program2 is seen and the next is Program3;
  // SwapMouse does not fit the pattern and plays no part.
  EXPECT_EQ(profile.NewKeyName("Work", "Program"), "Program3");
  EXPECT_EQ(profile.NewKeyName("Empty", "Program"), "Program1");
  EXPECT_EQ(profile.NewKeyName("Missing", "Program"), "Program1");
}

// The steps build on one another: each index is a row's place at that moment, and each expected
// text includes what the steps before it did.
TEST(Configurations, RenameFollowsDefaultCommonAndTheSection) {
  EditedProfile profile(
      "[Options]\nDefault=Office\nCommon=Tools\n\n[Configurations]\n1=Office\n2=Tools\n\n"
      "[ Office ]\nEditor=Editor,\"gedit\"\n\n[Tools]\nClock=Clock,\"xclock\"\n");
  // One rename reaches three places: the row, the Default that named it and the section header,
  // whose inner blanks are kept.
  RenameConfiguration(profile, 0, "Work");
  RenameConfiguration(profile, 1, "Always");
  EXPECT_EQ(profile.Text(),
            "[Options]\nDefault=Work\nCommon=Always\n\n[Configurations]\n1=Work\n2=Always\n\n"
            "[ Work ]\nEditor=Editor,\"gedit\"\n\n[Always]\nClock=Clock,\"xclock\"\n");
  MoveConfigurationDown(profile, 0);  // the rows' lines change places, keys and all
  EXPECT_EQ(ConfigurationRows(profile)[0].value, "Always");
  // After the move, row 1 is Work under the key 1. Its row and section go, but Default still says
  // Work, so removing does not touch the options as renaming does.
  RemoveConfiguration(profile, 1);
  EXPECT_EQ(profile.Text(),
            "[Options]\nDefault=Work\nCommon=Always\n\n[Configurations]\n2=Always\n\n"
            "[Always]\nClock=Clock,\"xclock\"\n");
  // The new row gets key 3, following the 2 that is left, and its section is written with
  // SwapMouse=0 so that it exists before it has any entry.
  AddConfiguration(profile, "Games");
  EXPECT_EQ(profile.Text(),
            "[Options]\nDefault=Work\nCommon=Always\n\n[Configurations]\n2=Always\n3=Games\n\n"
            "[Always]\nClock=Clock,\"xclock\"\n\n[Games]\nSwapMouse=0\n");
}

TEST(Configurations, ASectionAnotherRowStillNamesIsKept) {
  EditedProfile profile("[Configurations]\n1=A\n2=A\n[A]\nx=1\n");
  // Row 2 also names A, so dropping the section would leave that row with nothing to start.
  RemoveConfiguration(profile, 0);
  EXPECT_EQ(profile.Text(), "[Configurations]\n2=A\n[A]\nx=1\n");
  // Rows are counted from zero as they now stand, so 0 is the row with key 2. No other row names A
  // any more, and the section takes the new name along.
  RenameConfiguration(profile, 0, "B");
  EXPECT_EQ(profile.Text(), "[Configurations]\n2=B\n[B]\nx=1\n");
}

}  // namespace
}  // namespace vorl
