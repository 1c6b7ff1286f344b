/*
 * Drives the launcher against a real profile file in a temporary folder, with the shell, mouse,
 * dialogs and record replaced by recorders that write to one shared log. A test writes the
 * profile, sets the selection, builds the launcher with Make and then compares the log, which
 * shows what was called and in which order. Several tests rewrite the file while the launcher
 * lives, to pin down when each value is read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "launcher/launcher.h"
#include "platform/ini/real_profile_service.h"
#include "support/recording_platform.h"
#include "support/temp_dir.h"

namespace vorl {
namespace {

using test::CallLog;

// Member order matters: path_ is built from dir_, and the recorders take log_, so those come
// first. The launcher is declared last and so is destroyed before what it was given.
class LauncherTest : public testing::Test {
 protected:
  void Profile(const std::string& text) { path_ = dir_.Write("VORL.INI", text).string(); }
  // Builds the profile reader first, since the launcher is given it. A second call replaces both,
  // so a reference from an earlier call must not be used after it.
  Launcher& Make() {
    ini_.emplace(service_, path_);
    launcher_.emplace(*ini_, state_, shell_, mouse_, dialogs_);
    return *launcher_;
  }

  test::TempDir dir_;
  // Set even before Profile is called, so a test that skips it runs against a path with no file.
  std::string path_ = dir_.path().string() + "/VORL.INI";
  RealProfileService service_;
  ProgramState state_;
  CallLog log_;
  test::RecordingShell shell_{log_};
  test::RecordingMouse mouse_{log_};
  test::RecordingDialogs dialogs_{log_};
  std::optional<TIniFile> ini_;
  std::optional<Launcher> launcher_;
};

// With a start record and a last choice: each event of a start in the
// record, in the order it happened among the calls.
class RecordedLauncherTest : public LauncherTest {
 protected:
  // Hides the base's Make and does not override it. Tests on this fixture get the launcher with a
  // record and last choice because they call it by this type.
  Launcher& Make() {
    ini_.emplace(service_, path_);
    launcher_.emplace(*ini_, state_, shell_, mouse_, dialogs_, record_, last_);
    return *launcher_;
  }
  test::RecordingStartLog record_{log_};
  test::RecordingLastChoice last_{log_};
};

TEST_F(RecordedLauncherTest, TheRecordTellsEachStartRefusalAndPassOver) {
  Profile("[Options]\nCommon=Tools\n[My \"Office\"]\na=A,\"first one\"\nb=B,\"missing\"\nc=NONE\nd=Bad\n"
          "[Tools]\nt=T,\"t\"\n");
  // Gives "missing" the result 2, a refusal; programs without a result here start normally.
  shell_.results = {{"missing", 2}};
  // Cuts the box line just logged to six characters, as its wording is tested elsewhere: "box 31
  // Received..." becomes "box 31", and "box 0 The..." becomes "box 0 " with its space.
  dialogs_.onBox = [&] { log_.back() = log_.back().substr(0, 6); };
  state_.Selected = "My \"Office\"";
  Launcher& l = Make();
  // The start line comes from this call, not from the runs, so it appears once although two
  // configurations follow.
  l.BeginStart(StartedBy::Enter);
  l.RunConfiguration();
  l.RunCommonConfiguration();
  EXPECT_EQ(log_, (CallLog{
      "record start configuration=\"My \\\"Office\\\"\" by=enter",
      "open first [one]",
      "open missing", "record refused program=\"missing\" result=2", "box 31",
      "record passed-over entry=\"c\" configuration=\"My \\\"Office\\\"\" value=NONE",
      "record malformed entry=\"d\" configuration=\"My \\\"Office\\\"\"", "box 0 ",
      "record common configuration=\"Tools\"",
      "open t"}));
}

// A missing RememberLast counts as 0. The start is recorded in all three rounds, and the choice is
// kept after that line in the last.
TEST_F(RecordedLauncherTest, TheChoiceIsKeptOnlyWhereTheProfileAsks) {
  struct Case {
    const char* options;
    CallLog expected;
  };
  for (const Case& c : {Case{"", {"record start configuration=\"A\" by=count"}},
                        Case{"RememberLast=0\n", {"record start configuration=\"A\" by=count"}},
                        Case{"RememberLast=1\n", {"record start configuration=\"A\" by=count", "remember A"}}}) {
    log_.clear();
    Profile(std::string("[Options]\n") + c.options);
    state_.Selected = "A";
    Make().BeginStart(StartedBy::Count);
    EXPECT_EQ(log_, c.expected) << c.options;
  }
}

// The key is matched by exact case: SwapMouse=1 is no entry, but swapmouse in [Lower] is one and
// gets started. No mouse call appears, since running a configuration does not set the buttons.
TEST_F(LauncherTest, StartsEntriesInFileOrderSkippingNoneAndSwapMouse) {
  Profile("[Office]\nb=Ed,\"/bin/ed notes.txt\"\nSwapMouse=1\nskip=NONE\n"
          "a=Clock,\"/bin/clock\"\n[Lower]\nswapmouse=X,\"/bin/lower\"\n");
  Launcher& l = Make();
  for (const char* name : {"Office", "Lower"}) {
    state_.Selected = name;
    l.RunConfiguration();
  }
  EXPECT_EQ(log_, (CallLog{"open /bin/ed [notes.txt]", "open /bin/clock", "open /bin/lower"}));
}

// Three ways to fail, each with its own box: result 31 means no association, another refusal
// reports its number, and a value without quotes never reaches the shell. The fifth entry must
// still start.
TEST_F(LauncherTest, RefusalsAreReportedAndTheRunGoesOn) {
  Profile("[C]\n1=A,\"first\"\n2=B,\"doc.xyz\"\n3=C,\"missing\"\n4=Bad,prog\n5=D,\"third x\"\n");
  shell_.results = {{"doc.xyz", 31}, {"missing", 2}};
  state_.Selected = "C";
  Make().RunConfiguration();
  EXPECT_EQ(log_, (CallLog{
      "open first",
      "open doc.xyz", "box 20 doc.xyz has no association.\r\nCannot start program!",
      "open missing",
      "box 31 Received error 2 while trying \r\nto start application missing\r\n\r\n"
      "Please contact Kestrane Software if the problem persists",
      "box 0 The entry \"4\" of configuration \"C\" is not of the form "
      "Label,\"Program Parameters\".\r\nCannot start program!",
      "open third [x]"}));
}

TEST_F(LauncherTest, EachValueIsReadJustBeforeItsEntryStarts) {
  Profile("[C]\n1=A,\"first\"\n2=B,\"second\"\n");
  shell_.results = {{"first", 2}};
  // The refusal of "first" is there to bring up a box, which is the moment between two entries
  // when the file can be changed. Entry 2 then starts as "edited", while the new key 3 is not
  // started.
  dialogs_.onBox = [&] { Profile("[C]\n1=A,\"first\"\n2=B,\"edited\"\n3=New,\"unlisted\"\n"); };
  state_.Selected = "C";
  Make().RunConfiguration();
  // The keys were listed once, before the edit; the second value after it.
  ASSERT_EQ(log_.size(), 3u);
  EXPECT_EQ(log_[2], "open edited");
}

TEST_F(LauncherTest, StartMinimizedIsReadAtEveryRun) {
  Profile("[Options]\nStartMinimized=1\nCommon=Tools\n[A]\nx=X,\"a\"\n[Tools]\nt=T,\"t\"\n");
  state_.Selected = "A";
  Launcher& l = Make();
  l.RunConfiguration();
  l.RunCommonConfiguration();
  Profile("[Options]\nStartMinimized=0\n[A]\nx=X,\"a\"\n");
  // Running the common configuration has moved the selection to Tools, so it is put back before
  // the second run.
  state_.Selected = "A";
  l.RunConfiguration();
  EXPECT_EQ(log_, (CallLog{"open a min", "open t min", "open a"}));
}

// Common=NONE starts nothing and leaves the selection alone. The same launcher then sees the
// rewritten file, so the value is not kept from the first call.
TEST_F(LauncherTest, CommonIsReadAnewAndBecomesTheSelection) {
  Profile("[Options]\nCommon=NONE\n[Tools]\nt=T,\"t\"\n");
  state_.Selected = "A";
  Launcher& l = Make();
  l.RunCommonConfiguration();
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(state_.Selected, "A");
  Profile("[Options]\nCommon=Tools\n[Tools]\nt=T,\"t\"\n");
  l.RunCommonConfiguration();
  EXPECT_EQ(state_.Selected, "Tools");
  EXPECT_EQ(log_, (CallLog{"open t"}));
}

// A section without the key, and a section that does not exist, both set the buttons to normal
// instead of leaving them.
TEST_F(LauncherTest, SwapMouseIsAlwaysAppliedFromTheSelection) {
  Profile("[Left]\nSwapMouse=1\n[Plain]\nx=X,\"x\"\n");
  Launcher& l = Make();
  for (const char* name : {"Left", "Plain", "Missing"}) {
    state_.Selected = name;
    l.ApplySwapMouse();
  }
  EXPECT_EQ(log_, (CallLog{"mouse swapped", "mouse normal", "mouse normal"}));
}

// Where there is nothing to read, no file or no section in it, the user's
// mouse setting stays as it is, and the record says why; a file with any
// section sets the buttons from the selection, even from a missing section.
TEST_F(RecordedLauncherTest, TheMouseIsLeftAloneWithNothingToReadItFrom) {
  struct Case {
    const char* name;
    std::optional<std::string> profile;  // none: no file at all
    const char* expected;
  };
  for (const Case& c : {
           Case{"NoFile", std::nullopt, "record mouse left-alone why=\"no profile could be read\""},
           Case{"Empty", "", "record mouse left-alone why=\"the profile holds no section\""},
           Case{"Junk", std::string("SwapMouse=1\r\n\xff\xfe[NONE\n\0[NONE]\n", 24),
                "record mouse left-alone why=\"the profile holds no section\""},
           Case{"OnlyTheEmptyNamedSection", "[]\nSwapMouse=1\n", "mouse normal"},
           Case{"TheSelectionsSection", "[NONE]\nSwapMouse=1\n", "mouse swapped"}}) {
    log_.clear();
    // Clears away the previous round's file, so that the round without a profile really finds
    // none; removing a missing file is no error.
    std::filesystem::remove(path_);
    if (c.profile) Profile(*c.profile);
    state_.Selected = "NONE";
    Make().ApplySwapMouse();
    EXPECT_EQ(log_, (CallLog{c.expected})) << c.name;
  }
}

// No profile is written here, so the file itself is missing too, and the run must end without a
// program or a box.
TEST_F(LauncherTest, MissingSectionStartsNothing) {
  state_.Selected = "Nowhere";
  Make().RunConfiguration();
  EXPECT_TRUE(log_.empty());
}

}  // namespace
}  // namespace vorl

namespace vorl {
namespace {

TEST_F(RecordedLauncherTest, EntriesBeyondTheKeyListAreNamedInOneLine) {
  std::string profile = "[C]\n";
  // NONE entries start nothing but leave one passed-over line each, which lets the log's length
  // tell how many keys were listed.
  for (int i = 0; i < 10000; ++i) profile += "k" + std::to_string(i) + "=NONE\n";
  Profile(profile);
  state_.Selected = "C";
  Make().RunConfiguration();
  // "k0".."k9" take 3 bytes each, "k10".."k99" 4, "k100".."k999" 5, then 6:
  // 8192 bytes with the closing NUL hold 1,550 keys.
  ASSERT_FALSE(log_.empty());
  // The first 1000 keys take 30 + 360 + 4500 = 4890 bytes. Of the 8191 left beside the closing
  // NUL, 3301 remain, room for 550 keys of 6 bytes. That makes 1550 listed, k1550 the first left
  // out, and 10000 - 1550 = 8450 missing.
  EXPECT_EQ(log_.front(), "record left-out configuration=\"C\" entries=8450 first=\"k1550\" "
                          "why=\"the key list holds 8192 bytes\"");
  // One line for all the keys left out, then one for each key listed.
  EXPECT_EQ(log_.size(), 1u + 1550u);
}

}  // namespace
}  // namespace vorl
