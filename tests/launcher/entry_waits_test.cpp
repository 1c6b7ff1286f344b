// A start sequence whose entries wait: in file order, each wait holding back
// what follows, bounded by its timeout and the sequence's whole wait.
#include <gtest/gtest.h>

#include "launcher/launcher.h"
#include "platform/ini/real_profile_service.h"
#include "support/recording_platform.h"
#include "support/temp_dir.h"

namespace vorl {
namespace {

using std::chrono::milliseconds;
using test::CallLog;

class EntryWaits : public testing::Test {
 protected:
  // Writes the profile first, then builds the ini and the launcher anew in that order, since the
  // launcher is constructed from the ini. State, log and waits are not rebuilt, so a test that
  // runs twice must reset what it counts.
  Launcher& Make(const std::string& profile) {
    dir_.Write("VORL.INI", profile);
    ini_.emplace(service_, dir_.path().string() + "/VORL.INI");
    launcher_.emplace(*ini_, state_, shell_, mouse_, dialogs_, record_, LastChoice::None(), waits_);
    return *launcher_;
  }
  // A whole start sequence of `configuration`, as the count's end runs it.
  void Run(const std::string& profile, const std::string& configuration = "C") {
    // The mouse has to be set before the common configuration runs: that run makes the common
    // section the selection, and the mouse setting is taken from the selection.
    Launcher& l = Make(profile);
    state_.Selected = configuration;
    l.RunConfiguration();
    l.ApplySwapMouse();
    l.RunCommonConfiguration();
  }

  test::TempDir dir_;
  RealProfileService service_;
  ProgramState state_;
  // Declared ahead of the recorders because each of them is constructed with it. They all write to
  // this one log, which is what lets a test compare the order of calls across shell, mouse,
  // dialogs, record and waits.
  CallLog log_;
  test::RecordingShell shell_{log_};
  test::RecordingMouse mouse_{log_};
  test::RecordingDialogs dialogs_{log_};
  test::RecordingStartLog record_{log_};
  test::RecordingWaits waits_{log_};
  std::optional<TIniFile> ini_;
  std::optional<Launcher> launcher_;
};

TEST_F(EntryWaits, EachWaitHoldsBackTheRestTheMouseAndCommonInOrder) {
  // The tray comes at 1500 ms, and the delay of 2 s takes the clock to 3500. The network at 4000
  // is then only 500 ms away when the common entry asks for it, which is the figure its record
  // carries.
  waits_.trayAt = milliseconds(1500);
  waits_.networkAt = milliseconds(4000);
  Run("[Options]\nCommon=T\n[C]\na=A,\"a\"\nb=B,\"b one\" after=tray delay=2\nc=C,\"c\" after=tray\n"
      "[T]\nt=T,\"t\" after=network\n");
  // The chooser is hidden once, at the first wait that really holds the sequence up; the later
  // wait for the network does not hide it again. The delay is counted after the wait and not
  // alongside it.
  EXPECT_EQ(log_, (CallLog{
      "open a",
      "record waiting for=tray entry=\"b\" configuration=\"C\" timeout=30",
      "hide chooser",
      "record waited for=tray entry=\"b\" configuration=\"C\" ms=1500",
      "record delayed entry=\"b\" configuration=\"C\" ms=2000",
      "open b [one]",
      "open c",  // the tray is there already: no wait
      "mouse normal",
      "record common configuration=\"T\"",
      "record waiting for=network entry=\"t\" configuration=\"T\" timeout=30",
      "record waited for=network entry=\"t\" configuration=\"T\" ms=500",
      "open t"}));
}

TEST_F(EntryWaits, ATimeoutStartsItAnywayAndTheSequenceWaitsTenMinutesAtMost) {
  // With a network that never comes, each entry uses up its timeout: 2 s for the first and 100 s
  // each for e0 to e4, 502 s in all. Of the 600 s allowed, e5 gets the remaining 98 and e6 to e11
  // get none, yet all of them are still started.
  waits_.networkAt = test::RecordingWaits::kNever;
  std::string entries;
  for (int i = 0; i < 12; ++i) entries += "e" + std::to_string(i) + "=E,\"p" + std::to_string(i) + "\" after=network timeout=100\n";
  Run("[C]\nfirst=F,\"f\" after=network timeout=2\n" + entries);
  // Stops the test here if the log is too short, since the indexed reads below would run past its
  // end.
  ASSERT_GE(log_.size(), 4u);
  EXPECT_EQ(log_[1], "hide chooser");
  EXPECT_EQ(log_[2], "record timed-out for=network entry=\"first\" configuration=\"C\" ms=2000");
  EXPECT_EQ(log_[3], "open f");
  // 2 s, five entries of 100 s, then what is left of the ten minutes; the rest start at once.
  EXPECT_EQ(waits_.Elapsed(), std::chrono::minutes(10));
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "hide chooser"), 1);
  EXPECT_NE(std::find(log_.begin(), log_.end(),
                      "record timed-out for=network entry=\"e5\" configuration=\"C\" ms=98000"), log_.end());
  EXPECT_NE(std::find(log_.begin(), log_.end(),
                      "record timed-out for=network entry=\"e11\" configuration=\"C\" ms=0"), log_.end());
  // The last line is the mouse setting, as this profile names no common configuration; the last
  // program started therefore stands one before it.
  EXPECT_EQ(log_.end()[-2], "open p11");
}

// Where the session tells of a condition, the wait is one pause that ends
// as it comes; where nothing tells, it is looked at every kLookAgain.
TEST_F(EntryWaits, AToldWaitEndsAsItsConditionComesAndAnUntoldOneLooksAgain) {
  // Both waits are told, so each costs a single pause: the one for the tray ends at exactly 1234
  // ms, the one for the network at its timeout. That makes the two pauses counted below.
  waits_.told = true;
  waits_.trayAt = milliseconds(1234);
  waits_.networkAt = test::RecordingWaits::kNever;
  Run("[C]\na=A,\"a\" after=tray\nb=B,\"b\" after=network timeout=5\n");
  EXPECT_NE(std::find(log_.begin(), log_.end(), "record waited for=tray entry=\"a\" configuration=\"C\" ms=1234"),
            log_.end());
  EXPECT_NE(std::find(log_.begin(), log_.end(),
                      "record timed-out for=network entry=\"b\" configuration=\"C\" ms=5000"), log_.end());
  EXPECT_EQ(waits_.pausesForNews, 2);

  waits_.told = false;
  // The waits object outlives the second Run, so its count must start from zero again for the sum
  // below to hold.
  waits_.pausesForNews = 0;
  log_.clear();
  Run("[C]\nc=C,\"c\" after=network timeout=2\n");
  // Nothing tells of the network now, so the 2000 ms timeout is spent in steps of kLookAgain, one
  // pause for each step.
  EXPECT_EQ(waits_.pausesForNews, 2000 / kLookAgain.count());
}

TEST_F(EntryWaits, ShowModeWorkspaceAndOptionalChangeOnlyTheirOwnEntry) {
  // Results by program name. With the word optional, 2, 3 and 31 count as missing and the entry is
  // passed over without a box; 5 is a refusal of another kind and is reported even for an optional
  // entry.
  shell_.results = {{"gone", 2}, {"nofolder", 3}, {"nodoc.xyz", 31}, {"denied", 5}};
  // StartMinimized applies to each entry unless its own word overrides it, as normal does for a
  // alone. The unknown later=1 changes nothing about c. Entry h names the same missing program as
  // d but lacks optional, so it is opened and its refusal shown.
  Run("[Options]\nStartMinimized=1\n[C]\na=A,\"a\" normal\nb=B,\"b\"\nc=C,\"c\" workspace=3 later=1\n"
      "d=D,\"gone\" optional\ne=E,\"nofolder\" optional\nf=F,\"nodoc.xyz\" optional\ng=G,\"denied\" optional\n"
      "h=H,\"gone\"\ni=I,\"gone\" optional after=network timeout=30 delay=5\n");
  EXPECT_EQ(log_, (CallLog{
      "open a", "open b min", "open c min workspace=3",
      // Missing: passed over before it is opened, and before any wait or delay.
      "record passed-over entry=\"d\" configuration=\"C\" optional program=\"gone\" result=2",
      "record passed-over entry=\"e\" configuration=\"C\" optional program=\"nofolder\" result=3",
      "record passed-over entry=\"f\" configuration=\"C\" optional program=\"nodoc.xyz\" result=31",
      // Not missing, so not passed over.
      "open denied min", "record refused program=\"denied\" result=5",
      "box 31 Received error 5 while trying \r\nto start application denied\r\n\r\n"
      "Please contact Kestrane Software if the problem persists",
      "open gone min", "record refused program=\"gone\" result=2",
      "box 31 Received error 2 while trying \r\nto start application gone\r\n\r\n"
      "Please contact Kestrane Software if the problem persists",
      "record passed-over entry=\"i\" configuration=\"C\" optional program=\"gone\" result=2",
      "mouse normal"}));
  // Entry i asks for a network wait and a delay of 5 s, but its program is missing and it is
  // passed over before either begins, so no time goes by.
  EXPECT_EQ(waits_.Elapsed(), milliseconds(0));
}

TEST_F(EntryWaits, AfterWindowWaitsForTheWindowOfTheProgramJustBefore) {
  int asked = 0;
  // Answers NotYet three times and Yes from the fourth asking on, so the wait of b begins and then
  // ends by itself.
  shell_.lastWindow = [&] { return ++asked < 4 ? WindowShown::NotYet : WindowShown::Yes; };
  shell_.results = {{"refused", 2}};
  Run("[C]\nfirst=F,\"f\" after=window\na=A,\"a\"\nb=B,\"b\" after=window\n"
      "x=X,\"refused\"\ny=Y,\"y\" after=window\n");
  // The shell is asked to tell of a window only where the next entry waits for one: a and refused
  // carry "tell", the others do not. The first entry has no program before it, and y follows one
  // that was refused; both start at once with a record of why. For y the shell would by then
  // answer Yes, so the reason comes from the refusal and not from that answer.
  EXPECT_EQ(log_, (CallLog{
      "record not-waited for=window entry=\"first\" configuration=\"C\" why=\"no window of the program before it can be watched\"",
      "open f",
      "open a tell",
      "record waiting for=window entry=\"b\" configuration=\"C\" timeout=30",
      "hide chooser",
      "record waited for=window entry=\"b\" configuration=\"C\" ms=100",
      "open b",
      "open refused tell", "record refused program=\"refused\" result=2",
      "box 31 Received error 2 while trying \r\nto start application refused\r\n\r\n"
      "Please contact Kestrane Software if the problem persists",
      "record not-waited for=window entry=\"y\" configuration=\"C\" why=\"no window of the program before it can be watched\"",
      "open y",
      "mouse normal"}));
}

TEST_F(EntryWaits, AWindowThatCannotBeWatchedIsNotWaitedFor) {
  shell_.lastWindow = [] { return WindowShown::CannotTell; };
  Run("[C]\na=A,\"a\"\nb=B,\"b\" after=window\n");
  // The first line is the opening of a. The refusal to wait follows directly, with no waiting
  // record and no hiding of the chooser between them.
  EXPECT_EQ(log_[1], "record not-waited for=window entry=\"b\" configuration=\"C\" why=\"no window of the program before it can be watched\"");
  EXPECT_EQ(waits_.Elapsed(), milliseconds(0));
}

TEST_F(EntryWaits, AWatchThatEndsWithoutTheWindowIsNotCalledAWait) {
  int asked = 0;
  // The helper gives up, or ends, while the entry waits.
  shell_.lastWindow = [&] { return ++asked < 4 ? WindowShown::NotYet : WindowShown::CannotTell; };
  Run("[C]\na=A,\"a\"\nb=B,\"b\" after=window\n");
  EXPECT_EQ(log_[3], "record not-waited for=window entry=\"b\" configuration=\"C\" ms=100 "
                     "why=\"the window of the program before it could not be watched\"");
  // The loss of the watch ends the wait at once instead of running to the timeout, and b is
  // started all the same.
  EXPECT_EQ(log_[4], "open b");
}

}  // namespace
}  // namespace vorl
