/*
 * Takes an entry apart into text fields and judges it again at each change of a text. Check is the
 * centre: it reads the fields through Key and Parts, lists the problems in Worded's sentences, and
 * decides whether OK can be pressed. The dialog writes nothing itself; its caller reads Key and
 * Parts after it was accepted.
 */
#include "settings/entry_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "profile/profile_names.h"
#include "profile_edit/profile_lines.h"
#include "settings/tr.h"

namespace vorl {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

QLineEdit* Field(QFormLayout* form, const QString& label, const QString& accessible, const std::string& text) {
  auto* field = new QLineEdit(Q(text));
  field->setAccessibleName(accessible);
  form->addRow(label, field);
  return field;
}

}  // namespace

// Three of the kinds quote the word at fault, the others speak of the whole entry. There is no
// default case, so a compiler can warn when a new kind has no sentence here.
QString Worded(const EntryProblem& problem) {
  using Kind = EntryProblem::Kind;
  switch (problem.kind) {
    case Kind::CommaInLabel: return Tr("The label may not hold a comma.");
    case Kind::NotOneLine: return Tr("An entry is one line.");
    case Kind::TooLong: return Tr("It is longer than 255 bytes: the chooser reads only the first 255.");
    case Kind::NoProgram: return Tr("There is no program to start.");
    case Kind::UnknownWord: return Tr("\"%1\" is no option: the chooser passes it over.").arg(Q(problem.word));
    case Kind::OutOfRange: return Tr("\"%1\" is out of range: the chooser passes it over.").arg(Q(problem.word));
    case Kind::Unreadable: return Tr("\"%1\" cannot be read: the chooser passes it over.").arg(Q(problem.word));
  }
  return {};
}

EntryDialog::EntryDialog(QWidget* parent, const QString& title, const std::string& key, const EntryParts& parts)
    : QDialog(parent) {
  setWindowTitle(title);
  auto* form = new QFormLayout(this);
  key_ = Field(form, Tr("&Key:"), Tr("Key"), key);
  label_ = Field(form, Tr("&Label:"), Tr("Label"), parts.label);
  command_ = Field(form, Tr("&Program and parameters:"), Tr("Program"), parts.command);
  words_ = Field(form, Tr("&Options and conditions:"), Tr("Options"), parts.words);
  words_->setPlaceholderText(Tr("for example: after=network delay=5 minimized optional desktop=GNOME"));
  // Room for a command line as people write them.
  for (QLineEdit* field : {label_, command_, words_}) field->setMinimumWidth(fontMetrics().averageCharWidth() * 48);
  problems_ = new QLabel;
  problems_->setWordWrap(true);
  form->addRow(problems_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
  // Connected only after the fields have their first texts and problems_ and ok_ exist, since
  // Check uses both. Filling the fields sent no signal here, hence the one direct call below.
  for (QLineEdit* field : {key_, label_, command_, words_}) connect(field, &QLineEdit::textChanged, this, [this] { Check(); });
  Check();
}

std::string EntryDialog::Key() const { return key_->text().toStdString(); }

EntryParts EntryDialog::Parts() const {
  return {label_->text().toStdString(), command_->text().toStdString(), words_->text().toStdString()};
}

void EntryDialog::Check() {
  QStringList lines;
  const std::string key = Key();
  // A key with '=' would be split at the wrong place, one starting with ';' would read as a
  // comment and one starting with '[' as a section heading: "a=b", ";a" and "[a" are all refused.
  const bool keyFits = !key.empty() && key != kSwapMouseKey && key.find('=') == std::string::npos &&
                       key.front() != ';' && key.front() != '[' && Writable(key);
  if (!keyFits) lines << Tr("The key is a name without '=', not SwapMouse.");
  // These problems are only told and do not switch OK off: an entry with an unknown option can
  // still be accepted as long as it can be written.
  for (const EntryProblem& problem : EntryProblems(Parts())) lines << Worded(problem);
  problems_->setText(lines.isEmpty() ? Tr("The chooser starts this entry as written.") : lines.join(QLatin1Char('\n')));
  // What cannot be written as one line is not written at all.
  ok_->setEnabled(keyFits && Writable(JoinEntry(Parts())));
}

}  // namespace vorl
