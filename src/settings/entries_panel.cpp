/*
 * Shows the entries of one configuration as a list and turns buttons, keys and drags into line
 * edits of the session's profile. The profile is the store and the list only a picture of it: a
 * handler changes the profile, then calls edited_, and the setCurrentRow calls after that count on
 * Show having refilled the list by then. Rows count entries while lines count places in the
 * document, so Edit, Remove and Move look the entries up anew before they touch a line. Show sets
 * configuration_, which the handlers work on.
 */
#include "settings/entries_panel.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>

#include <cstdlib>

#include "profile_edit/configurations.h"
#include "settings/autostart_import.h"
#include "settings/entry_dialog.h"
#include "settings/flow_layout.h"
#include "settings/installed_applications.h"
#include "settings/tr.h"

namespace vorl {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }
// Holds the profile line an item stood for when Show made it; Dropped reads these back in the new
// order.
constexpr int kLineRole = Qt::UserRole;
// The stem that NewKeyName builds a key from. In the entry dialog the user may still change that
// key; AddFromAutostart takes it as it comes.
constexpr const char* kEntryStem = "Program";

}  // namespace

EntriesPanel::EntriesPanel(ProfileSession& session, std::function<void()> edited)
    : QGroupBox(Tr("Programs")), session_(session), edited_(std::move(edited)) {
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(Tr("Programs of the configuration, in start order (Alt+Up and Alt+Down move one):"));
  label->setWordWrap(true);
  list_ = new QListWidget;
  list_->setAccessibleName(Tr("Programs"));
  list_->setDragDropMode(QAbstractItemView::InternalMove);
  list_->setDefaultDropAction(Qt::MoveAction);
  label->setBuddy(list_);
  layout->addWidget(label);
  layout->addWidget(list_, 1);
  auto* row = new FlowLayout;
  // The order counts: Show switches buttons 2 and 3, Edit and Remove, by index, and buttons_ has
  // room for just these five.
  const std::pair<QString, std::function<void()>> actions[] = {
      {Tr("&Type a command…"), [this] { AddCommand(); }}, {Tr("Add an app&lication…"), [this] { AddApplication(); }},
      {Tr("&Edit…"), [this] { Edit(); }}, {Tr("Remove t&his program"), [this] { Remove(); }},
      {Tr("Add from autostart…"), [this] { AddFromAutostart(); }}};
  for (std::size_t i = 0; i < std::size(actions); ++i) {
    buttons_[i] = new QPushButton(actions[i].first);
    connect(buttons_[i], &QPushButton::clicked, this, actions[i].second);
    row->addWidget(buttons_[i]);
  }
  layout->addLayout(row);
  // Moving by keys, where the list has the focus.
  connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Up), list_, nullptr, nullptr, Qt::WidgetShortcut),
          &QShortcut::activated, this, [this] { Move(-1); });
  connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Down), list_, nullptr, nullptr, Qt::WidgetShortcut),
          &QShortcut::activated, this, [this] { Move(1); });
  connect(list_, &QListWidget::itemActivated, this, [this] { Edit(); });
  // After the drop is done: the list is filled anew from the profile.
  connect(list_->model(), &QAbstractItemModel::rowsMoved, this, [this] { Dropped(); }, Qt::QueuedConnection);
}

int EntriesPanel::Row() const { return list_->currentRow(); }

void EntriesPanel::Show(const std::string& configuration) {
  // Read before clear(), which drops the current row. Row() is -1 when nothing is selected and
  // becomes 0 here.
  const int row = std::max(0, Row());
  configuration_ = configuration;
  list_->clear();
  if (!configuration.empty()) {
    for (const auto& entry : ConfigurationEntries(session_.Profile(), configuration)) {
      // What the chooser starts for this key: the first copy's value.
      const std::string value = session_.Ini().ReadString(configuration, entry.name, "NONE");
      auto* item = new QListWidgetItem(Q(entry.name + ": " + value), list_);
      item->setData(kLineRole, static_cast<qulonglong>(entry.line));
    }
  }
  // Keeps the selection where it was as far as it can: with the last of three entries removed, row
  // 2 becomes min(2, 1) = 1. An empty list gets no current row.
  if (list_->count() > 0) list_->setCurrentRow(std::min(row, list_->count() - 1));
  // With no configuration the whole panel is off. With one that has no entries the panel stays on,
  // so that one can be added, and only Edit and Remove are off.
  setEnabled(!configuration.empty());
  for (int i = 2; i < 4; ++i) buttons_[i]->setEnabled(list_->count() > 0);
}

void EntriesPanel::AddCommand() {
  const std::string key = session_.Profile().NewKeyName(configuration_, kEntryStem);
  EntryDialog dialog(this, Tr("Add a program"), key, EntryParts{});
  if (dialog.exec() != QDialog::Accepted) return;
  // Without a line number the new entry goes last, which is why the last row is selected
  // afterwards.
  session_.Profile().Add(configuration_, dialog.Key(), JoinEntry(dialog.Parts()));
  edited_();
  list_->setCurrentRow(list_->count() - 1);
}

void EntriesPanel::AddApplication() {
  const std::vector<InstalledApplication> applications = InstalledApplications(std::getenv);
  QStringList names;
  for (const auto& application : applications) names << Q(application.name + " (" + application.id + ")");
  bool ok = false;
  const QString chosen = QInputDialog::getItem(this, Tr("Add an application"), Tr("&Application:"), names, 0, false, &ok);
  // getItem returns the chosen text and not its place, so the place is looked up again; the ID in
  // brackets tells applications of the same name apart. With nothing to choose from, the lookup
  // gives -1.
  const int at = static_cast<int>(names.indexOf(chosen));
  if (!ok || at < 0) return;
  const InstalledApplication& application = applications[static_cast<std::size_t>(at)];
  // The desktop-file ID: the chooser has the desktop start it as the menu does.
  EntryDialog dialog(this, Tr("Add a program"), session_.Profile().NewKeyName(configuration_, kEntryStem),
                     EntryParts{application.name, application.id, ""});
  if (dialog.exec() != QDialog::Accepted) return;
  session_.Profile().Add(configuration_, dialog.Key(), JoinEntry(dialog.Parts()));
  edited_();
  list_->setCurrentRow(list_->count() - 1);
}

void EntriesPanel::AddFromAutostart() {
  const std::vector<AutostartProgram> programs = SessionAutostart(std::getenv);
  QDialog dialog(this);
  dialog.setWindowTitle(Tr("Add from autostart"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* label = new QLabel(Tr("The session's autostart &programs to add:"));
  auto* list = new QListWidget;
  list->setAccessibleName(Tr("Autostart programs"));
  label->setBuddy(list);
  // Row i of this list is programs[i]: the list is filled in this order and not sorted, and the
  // loop over the checked rows relies on that.
  for (const auto& program : programs) {
    auto* item = new QListWidgetItem(Q(program.name + " (" + program.command + ")"), list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  auto* turnOff = new QCheckBox(Tr("&Turn them off in the session's autostart, for this user"));
  turnOff->setAccessibleName(Tr("Turn them off in the session's autostart"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(label);
  layout->addWidget(list, 1);
  layout->addWidget(turnOff);
  layout->addWidget(buttons);
  if (programs.empty()) label->setText(Tr("The session starts no autostart programs."));
  if (dialog.exec() != QDialog::Accepted) return;
  QStringList added, off, failed;
  for (int i = 0; i < list->count(); ++i) {
    if (list->item(i)->checkState() != Qt::Checked) continue;
    const AutostartProgram& program = programs[static_cast<std::size_t>(i)];
    // The key is asked for inside the loop, once the programs before it are in the profile, so
    // that NewKeyName can take their keys into account.
    session_.Profile().Add(configuration_, session_.Profile().NewKeyName(configuration_, kEntryStem),
                           JoinEntry({program.name, program.command, ""}));
    added << Q(program.name);
    if (!turnOff->isChecked()) continue;
    // Comes after the entry is added, and a failure does not take the entry out again: the error
    // is shown in place of the program's name.
    const std::string error = TurnOffForThisUser(std::getenv, program);
    (error.empty() ? off : failed) << (error.empty() ? Q(program.name) : Q(error));
  }
  // Nothing was checked, so the profile is unchanged and edited_ is not called.
  if (added.isEmpty()) return;
  edited_();
  QString told = Tr("Added: %1.").arg(added.join(QStringLiteral(", ")));
  if (!off.isEmpty()) told += QLatin1Char('\n') + Tr("Turned off in the session's autostart: %1.").arg(off.join(QStringLiteral(", ")));
  if (!failed.isEmpty()) told += QLatin1Char('\n') + Tr("Not turned off: %1.").arg(failed.join(QStringLiteral("; ")));
  QMessageBox::information(this, Tr("Add from autostart"), told);
}

void EntriesPanel::Edit() {
  auto entries = ConfigurationEntries(session_.Profile(), configuration_);
  // The row is -1 without a selection, and it comes from the list while entries comes from the
  // profile, so both ends are checked before indexing.
  if (Row() < 0 || Row() >= static_cast<int>(entries.size())) return;
  // Refers into this method's own entries, so the name and line stay the old ones while the
  // profile changes below.
  const EditedProfile::Key& entry = entries[static_cast<std::size_t>(Row())];
  const EntryParts parts = SplitEntry(entry.value);
  EntryDialog dialog(this, Tr("Edit the program"), entry.name, parts);
  if (dialog.exec() != QDialog::Accepted) return;
  const int row = Row();
  if (dialog.Key() != entry.name) {
    // A new key: the line is written anew in the same place.
    session_.Profile().Add(configuration_, dialog.Key(), JoinEntry(dialog.Parts()), entry.line);
    session_.Profile().RemoveLine(entry.line + 1);
  } else if (dialog.Parts() != parts) {
    // With the key kept, only the value is replaced. Where the parts are the same too, no line is
    // touched.
    session_.Profile().SetLineValue(entry.line, JoinEntry(dialog.Parts()));
  }
  edited_();
  list_->setCurrentRow(row);
}

void EntriesPanel::Remove() {
  auto entries = ConfigurationEntries(session_.Profile(), configuration_);
  if (Row() < 0 || Row() >= static_cast<int>(entries.size())) return;
  // No row is set afterwards: Show keeps the row number, so the selection falls on the entry that
  // followed, or on the new last one.
  session_.Profile().RemoveLine(entries[static_cast<std::size_t>(Row())].line);
  edited_();
}

void EntriesPanel::Move(int by) {
  auto entries = ConfigurationEntries(session_.Profile(), configuration_);
  const int row = Row(), to = row + by;
  // Stops the first entry from going up and the last from going down.
  if (row < 0 || to < 0 || to >= static_cast<int>(entries.size())) return;
  // Both line numbers come from the entries, since two neighbours in the list need not be
  // neighbours in the profile.
  session_.Profile().SwapLines(entries[static_cast<std::size_t>(row)].line, entries[static_cast<std::size_t>(to)].line);
  edited_();
  // The selection goes along with the entry, so pressing the key again moves the same one further.
  list_->setCurrentRow(to);
}

void EntriesPanel::Dropped() {
  std::vector<std::size_t> lines;
  for (int i = 0; i < list_->count(); ++i) lines.push_back(list_->item(i)->data(kLineRole).toULongLong());
  const int row = Row();
  session_.Profile().PlaceLines(lines);
  edited_();
  list_->setCurrentRow(row);
}

}  // namespace vorl
