/*
 * Drives the chooser window on profile text given inline: a harness built from that text creates
 * the form, the test clicks, types or fires the timer by hand, and then compares the form's state
 * with what is expected. Starts, mouse settings, error boxes and remembered choices land in one
 * ordered call log, so comparing that log proves both the order of the calls and that no further
 * one came. Hooks such as onCall, onBox and results have to be set before the step that reaches
 * them. The count moves by ticks the test gives, so a profile's Countdown says how many are
 * needed.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <optional>

#include "chooser_qt/legible_colour.h"
#include "framework/library_failure.h"
#include "support/chooser_harness.h"

namespace vorl {
namespace {

using test::CallLog;
using test::ChooserHarness;

// Tools is named by Common, so it gives no row: the four configurations make three rows, numbered
// 0 to 2. Only Office swaps the mouse, and its quoted command holds a program and an argument,
// which the log shows apart as "open ed [letter.txt]".
constexpr const char* kOffice =
    "[Options]\nCountdown=10\nDefault=Network\nCommon=Tools\n"
    "[Configurations]\n1=Games\n2=Office\n3=Network\n4=Tools\n"
    "[Games]\ng=G,\"games\"\n[Office]\nSwapMouse=1\ne=Ed,\"ed letter.txt\"\n"
    "[Network]\nn=N,\"net\"\n[Tools]\nt=T,\"tool\"\n";

void DoubleClickRow(TMainForm& form, int row) {
  // visualItemRect answers in the viewport's coordinates, so the events go to the viewport and not
  // to the list itself.
  QRect r = form.ListBox1->visualItemRect(form.ListBox1->item(row));
  // The plain click comes first so that the row is already chosen when the double click arrives.
  QTest::mouseClick(form.ListBox1->viewport(), Qt::LeftButton, {}, r.center());
  QTest::mouseDClick(form.ListBox1->viewport(), Qt::LeftButton, {}, r.center());
}

TEST(ChooserWindow, ShowsTheCatalogueWithTheDefaultHighlightedButNotSelected) {
  ChooserHarness h(kOffice);
  h.CreateAndShow();
  EXPECT_EQ(h.Rows(), (std::vector<std::string>{"Games", "Office", "Network"}));
  // The highlight is a row number and Selected a name; the two are checked apart because they can
  // disagree, as when Default matches no row.
  EXPECT_EQ(h.HighlightedRow(), 2);
  EXPECT_EQ(h.state.Selected, "Network");
  EXPECT_EQ(h.Count(), "10");
  EXPECT_EQ(h.VisibleButton(), "pause");
  // With the focus on the list from the start, the arrow keys work without a click first.
  EXPECT_EQ(h.form->focusWidget(), h.form->ListBox1);
}

// The highlight falls back to row 0, Games, but Selected becomes NONE, so the one tick that ends
// Countdown=1 must not open games. The mouse is still set and Common's tool still started.
TEST(ChooserWindow, DefaultMatchingNoRowHighlightsRowZeroAndStartsOnlyCommon) {
  ChooserHarness h("[Options]\nCountdown=1\nCommon=Tools\n[Configurations]\n1=Games\n2=Tools\n"
                   "[Games]\ng=G,\"games\"\n[Tools]\nt=T,\"tool\"\n");
  h.CreateAndShow();
  EXPECT_EQ(h.HighlightedRow(), 0);
  EXPECT_EQ(h.state.Selected, "NONE");
  h.timer.Fire();
  EXPECT_EQ(h.log, (CallLog{"mouse normal", "open tool"}));
}

// RememberLast: the last configuration started, while it is still a row,
// is highlighted and started at zero in Default's place.
TEST(ChooserWindow, RememberLastHighlightsAndStartsTheLastChoiceWhileItIsARow) {
  // The field kept is what the store of the last choice holds beforehand, nullopt for nothing; log
  // is the whole expected run, including the recall and remember calls.
  struct Case {
    const char* name;
    const char* options;
    std::optional<std::string> kept;
    int row;
    std::string selected;
    CallLog log;
  };
  // Retired is in no configuration, and Tools is one but has no row, being Common. Both fall back
  // to Default's Network at row 2, which is then remembered in their place before anything is
  // opened. Without the option a kept name is neither read nor overwritten, so the log has no
  // recall and no remember.
  for (const Case& c : {
           Case{"kept", "RememberLast=1\n", "Games", 0, "Games",
                {"recall", "remember Games", "open games", "mouse normal", "open tool"}},
           Case{"no longer a row", "RememberLast=1\n", "Retired", 2, "Network",
                {"recall", "remember Network", "open net", "mouse normal", "open tool"}},
           Case{"Common is no row", "RememberLast=1\n", "Tools", 2, "Network",
                {"recall", "remember Network", "open net", "mouse normal", "open tool"}},
           Case{"nothing kept", "RememberLast=1\n", std::nullopt, 2, "Network",
                {"recall", "remember Network", "open net", "mouse normal", "open tool"}},
           Case{"not asked for", "", "Games", 2, "Network", {"open net", "mouse normal", "open tool"}}}) {
    SCOPED_TRACE(c.name);
    // Swaps the 12 characters of "Countdown=10" for a count of one tick plus the option, still
    // inside the Options section. The old line end stays behind, so the profile gets a blank line
    // there.
    ChooserHarness h(std::string(kOffice).replace(std::string(kOffice).find("Countdown=10"), 12,
                                                  std::string("Countdown=1\n") + c.options));
    // Has to be set before the window is created, because the kept name already decides the first
    // highlight.
    h.lastChoice.kept = c.kept;
    h.CreateAndShow();
    EXPECT_EQ(h.HighlightedRow(), c.row);
    EXPECT_EQ(h.state.Selected, c.selected);
    h.timer.Fire();
    EXPECT_EQ(h.log, c.log);
  }
}

TEST(ChooserWindow, ClickAndKeyboardChangeTheSelectionAndTheCountGoesOn) {
  ChooserHarness h(kOffice);
  h.CreateAndShow();
  QRect r = h.form->ListBox1->visualItemRect(h.form->ListBox1->item(0));
  QTest::mouseClick(h.form->ListBox1->viewport(), Qt::LeftButton, {}, r.center());
  EXPECT_EQ(h.state.Selected, "Games");
  // Down moves from the clicked row 0 to row 1, so Selected follows the keyboard as it does the
  // mouse.
  QTest::keyClick(h.form->ListBox1, Qt::Key_Down);
  EXPECT_EQ(h.state.Selected, "Office");
  EXPECT_TRUE(h.timer.armed);
  // Ten ticks bring Countdown=10 to its end. What starts is Office, the row chosen last, and not
  // Default's Network.
  for (int i = 0; i < 10; ++i) h.timer.Fire();
  EXPECT_EQ(h.log, (CallLog{"open ed [letter.txt]", "mouse swapped", "open tool"}));
}

// With no Default the highlight already stands on row 0 although nothing was chosen. A click there
// does not move it, so a selection that followed only changes of row would miss this click.
TEST(ChooserWindow, ClickOnTheHighlightedDefaultRowSelectsIt) {
  ChooserHarness h("[Options]\n[Configurations]\n1=Games\n");
  h.CreateAndShow();
  QRect r = h.form->ListBox1->visualItemRect(h.form->ListBox1->item(0));
  QTest::mouseClick(h.form->ListBox1->viewport(), Qt::LeftButton, {}, r.center());
  EXPECT_EQ(h.state.Selected, "Games");
}

// Here the mouse is set before the first program opens, whereas at the count's end it is set after
// the configuration's programs and before Common's. Row 1 is Office, hence "swapped".
TEST(ChooserWindow, DoubleClickAppliesTheMouseFirstThenStartsAndEnds) {
  ChooserHarness h(kOffice);
  h.CreateAndShow();
  DoubleClickRow(*h.form, 1);
  EXPECT_EQ(h.log, (CallLog{"mouse swapped", "open ed [letter.txt]", "open tool"}));
  EXPECT_FALSE(h.timer.armed);
  EXPECT_TRUE(h.application.TerminateRequested());
}

// 65536 and -1 do not fit an unsigned 16-bit count, and $FFFFFFFF is the hexadecimal form of the
// same 32 bits as -1. Each is reported once, while the form is being created.
TEST(ChooserWindow, RangeErrorBeforeTheWindowLeavesItInert) {
  for (const char* value : {"65536", "-1", "$FFFFFFFF"}) {
    SCOPED_TRACE(value);
    ChooserHarness h(std::string("[Options]\nCountdown=") + value + "\nDefault=A\n[Configurations]\n1=A\n");
    // Creates without showing, to prove that the error comes before the window can be seen.
    h.Create();
    EXPECT_FALSE(h.form->isVisible());
    EXPECT_EQ(h.log, (CallLog{"error Vorl Boot: Range check error."}));
    h.CreateAndShow();
    // Creation stopped at the count, so what follows it never took place: no count text, no rows,
    // no timer, no minimise handler. Selected is empty, which differs from the NONE of a finished
    // creation without a matching default.
    EXPECT_EQ(h.Count(), "XX");
    EXPECT_TRUE(h.Rows().empty());
    EXPECT_EQ(h.state.Selected, "");
    EXPECT_FALSE(h.timer.armed);
    EXPECT_FALSE(h.application.OnMinimize);
    EXPECT_EQ(h.VisibleButton(), "pause");
    // Pause must not change to Continue when there is no count to stop.
    h.form->PauseBtn->click();
    EXPECT_EQ(h.VisibleButton(), "pause");
  }
}

// The third row is refused and creation ends there. What survives shows the order of the steps:
// the timer is armed before the rows are added, while Selected and the minimise handler are set
// after them.
TEST(ChooserWindow, RowThatCannotBeAddedStopsTheCatalogue) {
  ChooserHarness h(kOffice);
  h.platform.listCapacity = 2;
  h.CreateAndShow();
  EXPECT_EQ(h.log, (CallLog{"error Vorl Boot: Unable to insert a line."}));
  EXPECT_EQ(h.Rows(), (std::vector<std::string>{"Games", "Office"}));
  EXPECT_TRUE(h.timer.armed);
  EXPECT_EQ(h.state.Selected, "");
  EXPECT_FALSE(h.application.OnMinimize);
}

// With no Configurations section there is no row whose centre could be clicked, so a fixed point
// in the empty list is used. The error comes before the timer is stopped, so the count goes on.
TEST(ChooserWindow, DoubleClickWithNoRowHighlightedStartsNothing) {
  ChooserHarness h("[Options]\nCommon=Tools\n[Tools]\nt=T,\"tool\"\n");
  h.CreateAndShow();
  QTest::mouseDClick(h.form->ListBox1->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_EQ(h.log, (CallLog{"error Vorl Boot: List index out of bounds."}));
  EXPECT_TRUE(h.timer.armed);
  EXPECT_FALSE(h.application.TerminateRequested());
}

// The failing call is logged before it throws, so "open games" is there but Common's tool is not.
// The timer was already stopped by then: the window stays open with no count running, unlike a
// double click that finds no row.
TEST(ChooserWindow, FailureInsideTheDoubleClickSequenceKeepsTheWindowOpen) {
  ChooserHarness h(kOffice);
  h.CreateAndShow();
  h.shell.onCall = [] { throw LibraryFailure(kOutOfMemory); };
  DoubleClickRow(*h.form, 0);
  EXPECT_EQ(h.log, (CallLog{"mouse normal", "open games", "error Vorl Boot: Out of memory."}));
  EXPECT_FALSE(h.timer.armed);
  EXPECT_FALSE(h.application.TerminateRequested());
}

TEST(ChooserWindow, WithoutPauseNoButtonAndAShortGroupBoxYetMinimiseSuspends) {
  ChooserHarness h("[Options]\nShowPause=0\n");
  h.CreateAndShow();
  EXPECT_EQ(h.VisibleButton(), "none");
  // Without the button the box is 63 units high, against 97 with it.
  EXPECT_EQ(h.form->GroupBox1->height(), h.form->Scaled(63));
  // Minimising stops the timer and restoring starts it again, even when the user has no button for
  // it.
  h.form->setWindowState(Qt::WindowMinimized);
  EXPECT_FALSE(h.timer.armed);
  h.form->setWindowState(Qt::WindowNoState);
  EXPECT_TRUE(h.timer.armed);
}

TEST(ChooserWindow, ClosingStartsNothing) {
  ChooserHarness h(kOffice);
  h.CreateAndShow();
  h.form->close();
  EXPECT_TRUE(h.log.empty());
  EXPECT_FALSE(h.application.TerminateRequested());
  // Destroying the form must start nothing either, so the log is looked at again afterwards.
  h.form.reset();
  EXPECT_TRUE(h.log.empty());
}

TEST(ChooserWindow, AcceleratorsPressTheButtons) {
  ChooserHarness h("[Options]\n");
  h.CreateAndShow();
  QApplication::setActiveWindow(h.form.get());
  // Qt matches shortcuts against the active window, so without this wait the key presses below
  // could go nowhere and fail for the wrong reason.
  ASSERT_TRUE(QTest::qWaitForWindowActive(h.form.get()));
  // A mnemonic presses its button with Qt's short click animation.
  auto settlesOn = [&](const char* button) {
    // Waits up to 100 times 20 ms, about two seconds, and returns whatever button is then showing,
    // so a failure prints the actual one.
    for (int i = 0; i < 100 && h.VisibleButton() != button; ++i) QTest::qWait(20);
    return h.VisibleButton();
  };
  QTest::keyClick(h.form->windowHandle(), Qt::Key_P, Qt::AltModifier);
  EXPECT_EQ(settlesOn("continue"), "continue");
  QTest::keyClick(h.form->windowHandle(), Qt::Key_C, Qt::AltModifier);
  EXPECT_EQ(settlesOn("pause"), "pause");
}

TEST(ChooserWindow, ControlsStandWhereTheyWereDesigned) {
  ChooserHarness h(kOffice);
  TMainForm& f = h.CreateAndShow();
  // Designed positions go through the form's own scaling, so the expectations hold at whatever
  // scale the form uses.
  auto at = [&](int l, int t) { return QPoint(f.Scaled(l), f.Scaled(t)); };
  EXPECT_EQ(f.windowTitle(), "Vorl Boot");
  EXPECT_EQ(f.size(), QSize(f.Scaled(366), f.Scaled(331)));
  // Equal minimum and maximum sizes make the window impossible to resize.
  EXPECT_EQ(f.minimumSize(), f.maximumSize());
  EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(f.Label2->pos(), at(37, 16));
  EXPECT_EQ(f.Label4->pos(), at(62, 32));
  EXPECT_EQ(f.ListBox1->geometry(), QRect(at(34, 72), QSize(f.Scaled(297), f.Scaled(97))));
  EXPECT_EQ(f.GroupBox1->geometry(), QRect(at(70, 192), QSize(f.Scaled(225), f.Scaled(97))));
  EXPECT_EQ(f.Label3->pos(), at(39, 24));
  EXPECT_EQ(f.Label1->pos(), at(167, 24));
  // Both buttons occupy one place, which works because only one of them is shown at a time.
  EXPECT_EQ(f.PauseBtn->geometry(), f.ContinueBtn->geometry());
  EXPECT_EQ(f.PauseBtn->geometry(), QRect(at(68, 48), QSize(f.Scaled(89), f.Scaled(33))));
  EXPECT_EQ(f.PauseBtn->text(), "&Pause");
  EXPECT_EQ(f.ContinueBtn->text(), "&Continue");
  EXPECT_EQ(f.GroupBox1->title(), "Countdown to Startup");
  EXPECT_EQ(f.Label2->text(), "Choose one of the following configurations");
  EXPECT_EQ(f.Label4->text(), "or double click to start immediately");
  EXPECT_EQ(f.Label3->text(), "Time Remaining:");
  // Every caption fits its designed place; the count label sizes to its text.
  EXPECT_LE(f.Label2->width(), f.Scaled(292) + 1);
  EXPECT_LE(f.Label3->x() + f.Label3->width(), f.Label1->x());
  int wide = f.Label1->width();
  // One tick takes the count from 10 to 9. The label loses a digit and must get narrower while its
  // left edge stays at 167.
  f.Timer1Timer();
  EXPECT_LT(f.Label1->width(), wide);
  EXPECT_EQ(f.Label1->x(), f.Scaled(167));
  EXPECT_TRUE(f.Label2->font().bold());
  EXPECT_EQ(f.PauseBtn->iconSize(), QSize(f.Scaled(14), f.Scaled(14)));
  EXPECT_EQ(f.ListBox1->visualItemRect(f.ListBox1->item(0)).height(), f.Scaled(16));
}

// While a launch box is open the window manager can still minimise and
// restore the chooser, and the timer still ticks: none of it starts again.
struct DuringTheBox {
  // Also becomes the generated test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  bool byDoubleClick;  // else by the count's end
  const char* events;  // m minimise, r restore, t tick, d double click, c Continue
};
// GoogleTest finds this by argument lookup and prints the name in place of the struct's raw bytes.
void PrintTo(const DuringTheBox& c, std::ostream* os) { *os << c.name; }

class OneStartPerRun : public testing::TestWithParam<DuringTheBox> {};

TEST_P(OneStartPerRun, WhateverArrivesWhileTheBoxIsOpen) {
  const DuringTheBox& c = GetParam();
  // The first of Games' two programs is refused, which opens the box halfway through the start,
  // with games and Common's tool still to come.
  ChooserHarness h("[Options]\nCountdown=1\nDefault=Games\nCommon=Tools\n"
                   "[Configurations]\n1=Games\n2=Tools\n"
                   "[Games]\nbad=B,\"missing\"\ng=G,\"games\"\n[Tools]\nt=T,\"tool\"\n");
  h.shell.results["missing"] = 2;
  h.CreateAndShow();
  bool inBox = false;
  h.dialogs.onBox = [&] {
    // The events are played in the first box only. Should one of them begin a second start, its
    // refused program would open another box and play them again without end.
    if (inBox) return;
    inBox = true;
    for (const char* e = c.events; *e; ++e) {
      switch (*e) {
        case 'm': h.form->setWindowState(Qt::WindowMinimized); break;
        case 'r': h.form->setWindowState(Qt::WindowNoState); break;
        case 't': h.timer.Fire(); break;
        case 'd': h.form->ListBox1DblClick(); break;
        case 'c': h.form->ContinueBtnClick(); break;
      }
    }
  };
  if (c.byDoubleClick) {
    DoubleClickRow(*h.form, 0);
  } else {
    h.timer.Fire();
  }
  // Both logs hold a single start, and differ only in where the mouse is set. A second start would
  // add another "open missing".
  CallLog once = c.byDoubleClick
      ? CallLog{"mouse normal", "open missing", "box 31 Received error 2 while trying \r\nto start application "
                "missing\r\n\r\nPlease contact Kestrane Software if the problem persists", "open games", "open tool"}
      : CallLog{"open missing", "box 31 Received error 2 while trying \r\nto start application "
                "missing\r\n\r\nPlease contact Kestrane Software if the problem persists", "open games",
                "mouse normal", "open tool"};
  EXPECT_EQ(h.log, once);
  EXPECT_FALSE(h.timer.armed);
  EXPECT_TRUE(h.application.TerminateRequested());
}

// Minimise and restore normally resume the count, and so does Continue, so the ticks after them
// would bring a resumed count to its end and start everything twice. A double click inside the box
// tries a second start directly.
INSTANTIATE_TEST_SUITE_P(Cases, OneStartPerRun, testing::Values(
    DuringTheBox{"RestoreAfterTheCountsEnd", false, "mrt"},
    DuringTheBox{"RestoreAfterADoubleClick", true, "mrtttt"},
    DuringTheBox{"DoubleClickAfterTheCountsEnd", false, "d"},
    DuringTheBox{"SecondDoubleClick", true, "d"},
    DuringTheBox{"ContinueAfterADoubleClick", true, "ct"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChooserWindow, ScreenReadersSeeAWindowANamedListAndANamedCount) {
  ChooserHarness h(kOffice);
  h.CreateAndShow();
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(h.form.get());
  // Stops here on null, since the next line dereferences it; the list and the count are treated
  // alike.
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), "Vorl Boot");
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(h.form->ListBox1);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->text(QAccessible::Name), "Configurations");
  QAccessibleInterface* count = QAccessible::queryAccessibleInterface(h.form->Label1);
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->text(QAccessible::Name), h.form->Label1->text()) << "the count itself is read";
  QStringList labels;
  // The count's name is its own text, so the caption reaches a screen reader through the Label
  // relation instead.
  for (const auto& [label, relation] : count->relations(QAccessible::Label)) labels << label->text(QAccessible::Name);
  EXPECT_TRUE(labels.contains("Time Remaining:")) << labels.join(", ").toStdString();
  // Given once the window has first been drawn.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !h.form->windowIcon().isNull(); }, 5000));
}

// Space on Pause brings Continue up with the focus, and Space on it again
// Pause: the keyboard alone toggles the count.
// Space, Enter and the keypad's Enter each press the focused button.
TEST(ChooserWindow, SpaceAndEnterTogglePauseAndContinueWithTheFocusFollowing) {
  for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
    SCOPED_TRACE(key);
    test::ChooserHarness h("[Options]\nCountdown=9\n");
    h.CreateAndShow();
    QApplication::setActiveWindow(h.form.get());
    h.form->PauseBtn->setFocus();
    // A real keypad sends Enter with the keypad modifier, so the test does too.
    QTest::keyClick(h.form->PauseBtn, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_TRUE(h.form->ContinueBtn->isVisible());
    // The pressed button gives up its place, so the focus must move with it or the next key would
    // not reach Continue.
    EXPECT_TRUE(h.form->ContinueBtn->hasFocus());
    QTest::keyClick(h.form->ContinueBtn, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_TRUE(h.form->PauseBtn->isVisible());
    EXPECT_TRUE(h.form->PauseBtn->hasFocus());
  }
}

// Under a dark theme's palette every text, the red count and the glyphs
// stand out from what they are on by WCAG's 4.5:1; under a light one the
// designed black and red stay exactly so.
TEST(ChooserWindow, ReadableUnderADarkPaletteAndAsDesignedUnderALightOne) {
  // Every colour set, so that setting it back is a change Qt does not skip.
  QPalette light = QApplication::palette();
  // Writing each colour back onto itself changes no value but marks the entry as explicitly set in
  // the palette.
  for (int g = 0; g < QPalette::NColorGroups; ++g) {
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
      const auto group = static_cast<QPalette::ColorGroup>(g);
      const auto role = static_cast<QPalette::ColorRole>(r);
      light.setColor(group, role, light.color(group, role));
    }
  }
  QPalette dark = light;
  // setColor without a group sets the role for the active, inactive and disabled groups alike.
  for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) dark.setColor(role, QColor(0x2e, 0x2e, 0x2e));
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) dark.setColor(role, QColor(0xee, 0xee, 0xee));
  for (const QPalette* palette : {&light, &dark}) {
    const bool isDark = palette == &dark;
    SCOPED_TRACE(isDark ? "dark" : "light");
    QApplication::setPalette(*palette);
    test::ChooserHarness h("[Options]\nCountdown=3\n[Configurations]\n1=Office\n");
    TMainForm& f = h.CreateAndShow();
    h.form->Timer1Timer();  // the count at 3 and below is red
    // Under the dark palette the exact shade is left open and only its contrast counts; under the
    // light one the colour must equal the designed one.
    auto check = [&](const QWidget* w, QPalette::ColorRole text, QPalette::ColorRole on, const QColor& designed) {
      const QColor colour = w->palette().color(text);
      if (isDark) {
        EXPECT_GE(ContrastRatio(colour, w->palette().color(on)), kLegibleContrast) << w->objectName().toStdString();
      } else {
        EXPECT_EQ(colour, designed);
      }
    };
    for (const QWidget* label : {static_cast<QWidget*>(f.Label2), static_cast<QWidget*>(f.Label4),
                                 static_cast<QWidget*>(f.Label3), static_cast<QWidget*>(f.GroupBox1)}) {
      check(label, QPalette::WindowText, QPalette::Window, Qt::black);
    }
    check(f.ListBox1, QPalette::Text, QPalette::Base, Qt::black);
    check(f.PauseBtn, QPalette::ButtonText, QPalette::Button, Qt::black);
    check(f.Label1, QPalette::WindowText, QPalette::Window, Qt::red);
    // The count is still a red.
    const QColor count = f.Label1->palette().color(QPalette::WindowText);
    // Hue is a circle of 360 degrees, so a red rounded slightly to the other side reads 359 and
    // not 0.
    EXPECT_TRUE(count.hslHue() == 0 || count.hslHue() == 359) << count.name().toStdString();
    // The pause bars, read off the button's own picture.
    const QImage glyph = f.PauseBtn->icon().pixmap(14, 14).toImage();
    // In the 14 by 14 picture this pixel lies on one of the bars.
    const QColor bars = glyph.pixelColor(4, 7);
    if (isDark) {
      EXPECT_GE(ContrastRatio(bars, f.PauseBtn->palette().color(QPalette::Button)), kLegibleContrast);
    } else {
      EXPECT_EQ(bars, QColor(0, 0, 128));
    }
  }
  // The palette belongs to the whole application, so later tests would otherwise run dark.
  QApplication::setPalette(light);
}

TEST(LegibleColour, ContrastAsWcagHasIt) {
  // WCAG adds 0.05 to both luminances, so white on black gives 1.05 / 0.05 = 21.
  EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 0.01);
  EXPECT_NEAR(ContrastRatio(Qt::black, QColor(0x2e, 0x2e, 0x2e)), 1.5, 0.1);  // what the issue measured
  // Pure red has a luminance of about 0.213 and this grey about 0.027, which gives roughly 0.263 /
  // 0.077 = 3.4. That is below 4.5, so the red has to be changed.
  const QColor red = StandingOut(Qt::red, QColor(0x2e, 0x2e, 0x2e));
  EXPECT_GE(ContrastRatio(red, QColor(0x2e, 0x2e, 0x2e)), kLegibleContrast);
  // A colour that already stands out comes back unchanged.
  EXPECT_EQ(StandingOut(Qt::black, Qt::white), QColor(Qt::black));
}

}  // namespace
}  // namespace vorl
