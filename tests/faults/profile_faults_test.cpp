// The profile under the chooser: never changed by it, and read as it is at
// the moment of use when something else changes it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "support/chooser_harness.h"

namespace vorl {
namespace {

using test::CallLog;
using test::ChooserHarness;

// Office has three programs so that a test can let the middle one fail and see what becomes of the
// third. Countdown=2 means two ticks to the start.
constexpr const char* kProfile =
    "[Options]\nCountdown=2\nDefault=Office\nCommon=Tools\n"
    "[Configurations]\n1=Office\n2=Games\n"
    "[Office]\nSwapMouse=1\na=A,\"first\"\nb=B,\"refused\"\nc=C,\"third\"\n"
    "[Games]\ng=G,\"game\"\n[Tools]\nt=T,\"tool\"\n";

// The change time is kept beside the bytes because it moves on any write or change of attributes,
// so rewriting the same contents would still show.
struct Snapshot {
  std::string bytes;
  timespec mtime, ctime;
};
Snapshot Take(const std::filesystem::path& path) {
  struct stat st {};
  stat(path.c_str(), &st);
  return {test::ReadFile(path), st.st_mtim, st.st_ctim};
}
// timespec is a plain C struct without a comparison. The nanoseconds count too, so a write within
// the same second is noticed.
bool operator==(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

struct RunKind {
  const char* name;
  std::function<void(ChooserHarness&)> run;
};
void PrintTo(const RunKind& k, std::ostream* os) { *os << k.name; }

class ProfileUntouched : public testing::TestWithParam<RunKind> {};

TEST_P(ProfileUntouched, ByteForByteAndTimes) {
  ChooserHarness h(kProfile);
  // One refused program brings the error box into the runs that start Office.
  h.shell.results = {{"refused", 2}};
  auto path = h.dir.path() / "config/VORL.INI";
  Snapshot before = Take(path);
  h.CreateAndShow();
  GetParam().run(h);
  // The form is destroyed before the second look, so a write on the way out would be caught as
  // well.
  h.form.reset();
  Snapshot after = Take(path);
  EXPECT_EQ(after.bytes, before.bytes);
  // EXPECT_EQ would compare inside GoogleTest's templates, where the operator defined above is not
  // found for a global type.
  EXPECT_TRUE(after.mtime == before.mtime);
  EXPECT_TRUE(after.ctime == before.ctime);
}

INSTANTIATE_TEST_SUITE_P(Runs, ProfileUntouched, testing::Values(
    RunKind{"Expiry", [](ChooserHarness& h) { h.timer.Fire(); h.timer.Fire(); }},
    RunKind{"DoubleClick", [](ChooserHarness& h) {
      QRect r = h.form->ListBox1->visualItemRect(h.form->ListBox1->item(1));
      QTest::mouseDClick(h.form->ListBox1->viewport(), Qt::LeftButton, {}, r.center());
    }},
    RunKind{"Close", [](ChooserHarness& h) { h.form->close(); }},
    RunKind{"PauseMinimiseRestore", [](ChooserHarness& h) {
      h.form->PauseBtn->click();
      h.form->setWindowState(Qt::WindowMinimized);
      h.form->setWindowState(Qt::WindowNoState);
    }},
    RunKind{"FailureInTheStart", [](ChooserHarness& h) {
      h.shell.onCall = [] { throw std::bad_alloc(); };
      h.timer.Fire();
      h.timer.Fire();
    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileChangedUnderTheWindow, ReplacedBeforeTheStartIsReadAsItIsThen) {
  ChooserHarness h(kProfile);
  h.CreateAndShow();
  auto next = h.dir.Write("config/VORL.INI.new",
                          "[Options]\nCommon=Other\n[Office]\nz=Z,\"replaced\"\n[Other]\no=O,\"other\"\n");
  // The rename puts a different file under the same name, so anything still read from the old one
  // would show as "open first". The new Office has no SwapMouse, hence the normal mouse, and
  // Common now names Other.
  std::filesystem::rename(next, h.dir.path() / "config/VORL.INI");
  h.timer.Fire();
  h.timer.Fire();
  // The catalogue and Selected were fixed at creation; every other value is read now.
  EXPECT_EQ(h.log, (CallLog{"open replaced", "mouse normal", "open other"}));
  EXPECT_TRUE(h.application.TerminateRequested());
}

// Selected still says Office, but its section is gone when the count ends. Nothing opens, and the
// program is asked to end all the same.
TEST(ProfileChangedUnderTheWindow, TruncatedOrDeletedBeforeTheStartStartsNothing) {
  for (bool remove : {false, true}) {
    SCOPED_TRACE(remove ? "deleted" : "truncated");
    ChooserHarness h(kProfile);
    h.CreateAndShow();
    if (remove) std::filesystem::remove(h.dir.path() / "config/VORL.INI");
    else h.WriteProfile("");
    h.timer.Fire();
    h.timer.Fire();
    // An empty profile holds no section, so as with none at all the user's
    // setting stays.
    EXPECT_EQ(h.log, CallLog{});
    EXPECT_TRUE(h.application.TerminateRequested());
  }
}

TEST(ProfileChangedUnderTheWindow, ChangedWhileAnErrorBoxIsOpen) {
  const std::pair<const char*, std::function<void(ChooserHarness&)>> changes[] = {
      {"deleted", [](ChooserHarness& h) { std::filesystem::remove(h.dir.path() / "config/VORL.INI"); }},
      {"truncated", [](ChooserHarness& h) { h.WriteProfile(""); }},
      {"replaced", [](ChooserHarness& h) {
         h.WriteProfile("[Office]\na=A,\"first\"\nb=B,\"refused\"\nc=C,\"edited\"\n");
       }},
  };
  // Matched to the changes by index. The programs before the box were opened from the old profile;
  // the third is read after it closes, so it is missing or comes as "edited". The replacement
  // names no Common, so the log ends with the mouse.
  const CallLog expected[] = {
      {"open first", "open refused", "box 31 "},
      {"open first", "open refused", "box 31 "},
      {"open first", "open refused", "box 31 ", "open edited", "mouse normal"},
  };
  for (std::size_t i = 0; i < std::size(changes); ++i) {
    SCOPED_TRACE(changes[i].first);
    ChooserHarness h(kProfile);
    h.shell.results = {{"refused", 2}};
    h.dialogs.onBox = [&] { changes[i].second(h); };
    h.CreateAndShow();
    h.timer.Fire();
    h.timer.Fire();
    CallLog log = h.log;
    // Cuts the box's line to its prefix, as its wording does not matter here.
    for (auto& line : log) if (line.rfind("box 31 ", 0) == 0) line = "box 31 ";
    EXPECT_EQ(log, expected[i]);
    EXPECT_TRUE(h.application.TerminateRequested());
  }
}

}  // namespace
}  // namespace vorl
