#pragma once
// Edits one launch entry in its parts, and says while the user types what
// the chooser would not start as written.
#include <QDialog>

#include "profile_edit/entry_text.h"

class QLabel;
class QLineEdit;

namespace vorl {

class EntryDialog : public QDialog {
 public:
  EntryDialog(QWidget* parent, const QString& title, const std::string& key, const EntryParts& parts);
  std::string Key() const;
  EntryParts Parts() const;

 private:
  void Check();

  QLineEdit* key_;
  QLineEdit* label_;
  QLineEdit* command_;
  QLineEdit* words_;
  QLabel* problems_;
  class QPushButton* ok_;
};

// The window's words for what the chooser would make of an entry.
QString Worded(const EntryProblem& problem);

}  // namespace vorl
