#include "framework_qt/qt_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include "framework_qt/shown_or_asked_again.h"

namespace vorl {
namespace {

void ShowStopBox(const QString& caption, const QString& text, const QString& buttonText) {
  // A grab held by one of our windows would keep the box from the mouse.
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::NoButton,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  QPushButton* ok = box.addButton(buttonText, QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  AskAgainUntilShown(box);
  box.exec();
}

}  // namespace

QString BoxText(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
      .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void QtDialogs::MessageDlg(const std::string& text, int /*helpContext*/) {
  // The help contexts name no help file, so F1 has nothing to show.
  ShowStopBox(QCoreApplication::translate("VorlBoot", "Error"), BoxText(text),
              QCoreApplication::translate("VorlBoot", "&OK"));
}

void QtDialogs::ErrorBox(const std::string& caption, const std::string& text) {
  // The class library's texts in the user's language where the catalogue has
  // them ("Range check error."); English keeps them as written.
  const QString english = BoxText(text);
  const QString translated = QCoreApplication::translate("VorlBoot", english.toUtf8().constData());
  ShowStopBox(QString::fromUtf8(caption.c_str()), translated, QCoreApplication::translate("VorlBoot", "OK"));
}

}  // namespace vorl
