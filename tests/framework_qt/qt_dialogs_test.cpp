// The real boxes on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/translations.h"
#include "framework_qt/qt_dialogs.h"

namespace vorl {
namespace {

// Holds copies, because the box may be gone by the time the test compares them.
struct SeenBox {
  QString title, text, button;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  Qt::TextFormat format = Qt::AutoText;
  bool modal = false;
};

// Looks at the box once it is open, then presses `key` in it.
SeenBox ShowAndPress(const std::function<void()>& show, Qt::Key key) {
  SeenBox seen;
  // show() does not return until the box closes, so the look is queued beforehand and runs inside
  // the box's own event loop.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Leaves only this lambda; the caller then gets the defaults and fails its own checks.
    ASSERT_NE(box, nullptr);
    seen = {box->windowTitle(), box->text(), box->buttons().value(0)->text(), box->icon(),
            box->textFormat(), box->isModal()};
    EXPECT_EQ(box->buttons().size(), 1);
    QTest::keyClick(box, key);
  });
  show();
  return seen;
}

TEST(QtDialogs, MessageDialogIsAModalErrorBoxThatEnterAndEscClose) {
  QtDialogs dialogs;
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    SeenBox seen = ShowAndPress(
        [&] { dialogs.MessageDlg("Received error 2 while trying \r\nto start application x\r\n\r\nPlease", 31); },
        key);
    EXPECT_EQ(seen.title, "Error");
    // Each carriage return and line feed pair in the message arrives in the box as one line feed.
    EXPECT_EQ(seen.text, "Received error 2 while trying \nto start application x\n\nPlease");
    EXPECT_EQ(seen.button, "&OK");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.format, Qt::PlainText);
    EXPECT_TRUE(seen.modal);
  }
}

// The tags must appear as typed; with Qt's automatic format they would be taken as markup and the
// word shown bold.
TEST(QtDialogs, ErrorBoxCarriesTheCaptionAndPlainText) {
  QtDialogs dialogs;
  SeenBox seen = ShowAndPress([&] { dialogs.ErrorBox("Vorl Boot", "<b>Range check error</b>."); },
                              Qt::Key_Escape);
  EXPECT_EQ(seen.title, "Vorl Boot");
  EXPECT_EQ(seen.text, "<b>Range check error</b>.");
  EXPECT_EQ(seen.format, Qt::PlainText);
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
}

// The class library's box in the user's language; English keeps it exactly.
TEST(QtDialogs, TheRangeCheckBoxSpeaksTheUsersLanguage) {
  QtDialogs dialogs;
  const auto seen = [&] {
    return ShowAndPress([&] { dialogs.ErrorBox("Vorl Boot", "Range check error."); }, Qt::Key_Return);
  };
  // English is looked at first, because installing the translations affects the whole application.
  // The same call is then repeated, so only the language differs between the two boxes.
  SeenBox english = seen();
  EXPECT_EQ(english.text, "Range check error.");
  EXPECT_EQ(english.button, "OK");
  Translations russian{QLocale(QStringLiteral("ru"))};
  russian.InstallInto(*QCoreApplication::instance());
  SeenBox translated = seen();
  EXPECT_EQ(translated.text, QString::fromUtf8("Ошибка проверки диапазона."));
  EXPECT_EQ(translated.button, QString::fromUtf8("ОК"));
}

}  // namespace
}  // namespace vorl
