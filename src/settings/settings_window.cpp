/*
 * Builds the window's widgets and sends edits down one path: a handler changes the session's
 * document, Edited() renews the private copy, and Refresh() fills the widgets again from that copy
 * and the document. Filling sets off the same signals as the user does, so filling_ is set
 * meanwhile and the handlers return early. The selected configuration's programs, and the warnings
 * and plan, are left to panels of their own, which Refresh() points at the selection. Saving is a
 * separate step, and closing with unsaved edits asks first.
 */
#include "settings/settings_window.h"

#include <cstdlib>

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>

#include "profile/profile_names.h"
#include "profile_edit/configurations.h"
#include "settings/entries_panel.h"
#include "settings/flow_layout.h"
#include "settings/last_start_view.h"
#include "settings/outlook_panel.h"
#include "settings/screen_fit.h"
#include "settings/tr.h"

namespace vorl {
namespace {

// Q and S convert between the session's UTF-8 and Qt's strings. The size is passed along because a
// string_view need not end in a null byte.
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
std::string S(const QString& text) { return text.toStdString(); }

// A check box whose accessible name is the profile's key, as the user
// finds it in the file and the man page.
QCheckBox* KeyCheckBox(const QString& label, const QString& key) {
  auto* box = new QCheckBox(label);
  box->setAccessibleName(key);
  return box;
}

// Lists each name once, at its first place among the rows; names that differ only in case stay
// apart. The boxes are editable, so the current text is shown even when no row carries that name.
void FillNames(QComboBox* box, const std::vector<EditedProfile::Key>& rows, const std::string& current,
               bool withNone) {
  box->clear();
  if (withNone) box->addItem(Q(kNone));
  for (const auto& row : rows) {
    if (box->findText(Q(row.value), Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0) box->addItem(Q(row.value));
  }
  box->setCurrentText(Q(current));
}

}  // namespace

SettingsWindow::SettingsWindow(ProfileSession& session, ReportLanguage language, LaunchWording boxes)
    : session_(session), language_(language), boxes_(std::move(boxes)) {
  // Qt shows an asterisk in place of [*] while the window is marked as modified, and nothing
  // otherwise.
  setWindowTitle(Tr("Vorl Boot Settings") + QStringLiteral("[*]"));
  // Where the screen is too small even for the wrapped rows (a large scale
  // on a small screen), the window scrolls rather than running past it.
  auto* scroll = new FittedScrollArea;
  setCentralWidget(scroll);
  auto* central = new ScrolledContent;
  auto* layout = new QVBoxLayout(central);
  where_ = new QLabel;
  where_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  where_->setWordWrap(true);
  layout->addWidget(where_);
  auto* columns = new QHBoxLayout;
  layout->addLayout(columns, 1);
  BuildOptions(columns);
  BuildConfigurations(columns);
  entries_ = new EntriesPanel(session_, [this] { Edited(); });
  layout->addWidget(entries_, 1);
  // language_ took its own copy in the initialiser list, so the parameter can be moved from here.
  outlook_ = new OutlookPanel(session_.CopyPath(), std::move(language));
  layout->addWidget(outlook_, 1);

  auto* buttons = new QDialogButtonBox;
  QPushButton* save = buttons->addButton(QDialogButtonBox::Save);
  save->setText(Tr("&Save"));
  QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
  close->setText(Tr("&Close"));
  connect(save, &QPushButton::clicked, this, [this] { Save(); });
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  layout->addWidget(buttons);
  connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this, [this] { Save(); });
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
  // Needs the widgets and both panels built, and comes before the opening size is worked out, so
  // that the size counts the filled content.
  Refresh();
  scroll->setWidget(central);
  // A control reached by a key is scrolled into view, as Tab already does.
  connect(qApp, &QApplication::focusChanged, scroll, [scroll](QWidget*, QWidget* now) {
    // `now` is null when no widget has the focus any more, and a widget in another window, such as
    // a message box, is no descendant of the content and is passed over.
    if (now != nullptr && scroll->widget()->isAncestorOf(now)) scroll->ensureWidgetVisible(now);
  });
  resize(OpeningSize(*central, screen()->availableGeometry().size()));
}

void SettingsWindow::BuildOptions(QBoxLayout* into) {
  auto* group = new QGroupBox(Tr("Options"));
  auto* form = new QFormLayout(group);
  countdown_ = new QSpinBox;
  countdown_->setRange(0, 65535);
  countdown_->setSuffix(Tr(" s"));
  countdown_->setAccessibleName(Tr("Countdown"));
  form->addRow(Tr("Count&down:"), countdown_);
  default_ = new QComboBox;
  default_->setEditable(true);
  // An editable box is read by its text; its field carries the name.
  default_->lineEdit()->setAccessibleName(Tr("Default"));
  form->addRow(Tr("De&fault:"), default_);
  common_ = new QComboBox;
  common_->setEditable(true);
  common_->lineEdit()->setAccessibleName(Tr("Common"));
  form->addRow(Tr("Co&mmon:"), common_);
  showPause_ = KeyCheckBox(Tr("Show the &Pause button"), Tr("ShowPause"));
  form->addRow(showPause_);
  startMinimized_ = KeyCheckBox(Tr("Start programs m&inimised"), Tr("StartMinimized"));
  form->addRow(startMinimized_);
  rememberLast_ = KeyCheckBox(Tr("&Remember the last choice"), Tr("RememberLast"));
  form->addRow(rememberLast_);
  into->addWidget(group);

  // Captures only `this` and is copied into the handlers, so they can still use it after this
  // function has returned.
  auto setOption = [this](const char* key, const std::string& value) {
    if (filling_) return;
    session_.Profile().Set(kOptionsSection, key, value);
    Edited();
  };
  connect(countdown_, &QSpinBox::valueChanged, this,
          [setOption](int value) { setOption(kCountdownKey, std::to_string(value)); });
  for (auto [box, key] : {std::pair{showPause_, kShowPauseKey}, std::pair{startMinimized_, kStartMinimizedKey},
                          std::pair{rememberLast_, kRememberLastKey}}) {
    connect(box, &QCheckBox::toggled, this, [setOption, key = key](bool on) { setOption(key, on ? "1" : "0"); });
  }
  for (auto [box, key] : {std::pair{default_, kDefaultKey}, std::pair{common_, kCommonKey}}) {
    // Written when the user has chosen or typed a name, not at every key.
    // Leaving the field unchanged writes nothing, not even the default.
    auto chosen = [this, setOption, box = box, key = key] {
      const std::string name = S(box->currentText());
      // Both signals below can come for one choice. Once the first has written the name, the
      // reader gives the same name back and the second writes nothing.
      if (name != session_.Ini().ReadString(kOptionsSection, key, kNone)) setOption(key, name);
    };
    connect(box, &QComboBox::activated, this, chosen);
    connect(box->lineEdit(), &QLineEdit::editingFinished, this, chosen);
  }
}

void SettingsWindow::BuildConfigurations(QBoxLayout* into) {
  auto* group = new QGroupBox(Tr("Configurations"));
  auto* layout = new QVBoxLayout(group);
  auto* label = new QLabel(Tr("Confi&gurations, in the order the chooser lists them:"));
  label->setWordWrap(true);
  configurations_ = new QListWidget;
  configurations_->setAccessibleName(Tr("Configurations"));
  label->setBuddy(configurations_);
  layout->addWidget(label);
  layout->addWidget(configurations_, 1);
  auto* buttons = new FlowLayout;
  auto button = [&](const QString& text, auto slot) {
    auto* b = new QPushButton(text);
    connect(b, &QPushButton::clicked, this, slot);
    buttons->addWidget(b);
    return b;
  };
  button(Tr("&Add…"), [this] { AddConfigurationClicked(); });
  rename_ = button(Tr("Re&name…"), [this] { RenameConfigurationClicked(); });
  remove_ = button(Tr("Remo&ve"), [this] { RemoveConfigurationClicked(); });
  up_ = button(Tr("Move &up"), [this] { MoveClicked(-1); });
  down_ = button(Tr("Move do&wn"), [this] { MoveClicked(1); });
  layout->addLayout(buttons);
  swapMouse_ = KeyCheckBox(Tr("Swap the m&ouse buttons"), Tr("SwapMouse"));
  layout->addWidget(swapMouse_);
  into->addWidget(group, 1);

  connect(configurations_, &QListWidget::currentRowChanged, this, [this](int) {
    // Refresh() itself changes the current row when it clears and fills the list; without the flag
    // it would be called again from within itself.
    if (!filling_) Refresh();
  });
  connect(swapMouse_, &QCheckBox::toggled, this, [this](bool on) {
    if (filling_ || SelectedRow() < 0) return;
    session_.Profile().Set(SelectedName(), kSwapMouseKey, on ? "1" : "0");
    Edited();
  });
}

int SettingsWindow::SelectedRow() const { return configurations_->currentRow(); }

// Looks the name up by position in the document, which relies on the list holding the same rows in
// the same order, as Refresh() leaves it. With no selection, or a row past the end, the name is
// empty.
std::string SettingsWindow::SelectedName() const {
  auto rows = ConfigurationRows(session_.Profile());
  int row = SelectedRow();
  return row >= 0 && row < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(row)].value : std::string();
}

void SettingsWindow::Refresh() {
  // Set until the widgets are filled. Otherwise showing a default for a key the profile lacks
  // would write that key and mark the profile as changed.
  filling_ = true;
  const TIniFile& ini = session_.Ini();
  // After a save the session names its own path as the source, so the second wording gives way to
  // the first.
  const QString from = session_.ReadFrom() == session_.Path() || session_.ReadFrom().empty()
                           ? Tr("Profile: %1").arg(Q(session_.Path()))
                           : Tr("Profile: %1, from %2 until it is saved").arg(Q(session_.Path()), Q(session_.ReadFrom()));
  where_->setText(from);
  const int countdown = ini.ReadInteger(kOptionsSection, kCountdownKey, kDefaultCountdown);
  // A value outside the spin box's range falls back to the default rather than to the nearest end:
  // 70000 shows kDefaultCountdown, not 65535. The limits here and in BuildOptions() belong
  // together.
  countdown_->setValue(countdown >= 0 && countdown <= 65535 ? countdown : kDefaultCountdown);
  showPause_->setChecked(ini.ReadBool(kOptionsSection, kShowPauseKey, true));
  startMinimized_->setChecked(ini.ReadBool(kOptionsSection, kStartMinimizedKey, false));
  rememberLast_->setChecked(ini.ReadBool(kOptionsSection, kRememberLastKey, false));
  const auto rows = ConfigurationRows(session_.Profile());
  FillNames(default_, rows, ini.ReadString(kOptionsSection, kDefaultKey, kNone), false);
  FillNames(common_, rows, ini.ReadString(kOptionsSection, kCommonKey, kNone), true);

  // Read before clear(), which drops the current row. No selection, -1, becomes 0, so the first
  // row is taken when there is one. After the last of three rows is removed, selected is 2 and
  // min(2, 1) picks row 1, the new last one.
  const int selected = std::max(0, SelectedRow());
  configurations_->clear();
  for (const auto& row : rows) configurations_->addItem(Q(row.value));
  if (!rows.empty()) configurations_->setCurrentRow(std::min(selected, static_cast<int>(rows.size()) - 1));
  const bool any = SelectedRow() >= 0;
  for (QWidget* w : {static_cast<QWidget*>(rename_), static_cast<QWidget*>(remove_),
                     static_cast<QWidget*>(swapMouse_)}) {
    w->setEnabled(any);
  }
  up_->setEnabled(any && SelectedRow() > 0);
  down_->setEnabled(any && SelectedRow() + 1 < static_cast<int>(rows.size()));
  swapMouse_->setChecked(any && ini.ReadBool(SelectedName(), kSwapMouseKey, false));
  entries_->Show(any ? SelectedName() : std::string());
  // With an empty name the look-ahead plans without a given configuration.
  outlook_->Changed(any ? SelectedName() : std::string());
  std::vector<std::string> keys;
  for (const auto& entry : ConfigurationEntries(session_.Profile(), SelectedName())) keys.push_back(entry.name);
  outlook_->ShowLastStart(any ? LastStartText(LastStartOf(ReadKeptStart(std::getenv), SelectedName(), keys),
                                              SelectedName(), boxes_, language_)
                              : QString());
  filling_ = false;
}

void SettingsWindow::Edited() {
  // The copy comes first, since Refresh() reads the options from it; in the other order the
  // widgets would jump back to the values before the edit.
  session_.Edited();
  setWindowModified(session_.Unsaved());
  Refresh();
}

std::optional<std::string> SettingsWindow::AskName(const QString& title, const QString& current) {
  bool ok = false;
  QString name = QInputDialog::getText(this, title, Tr("Name of the configuration:"), QLineEdit::Normal, current, &ok);
  if (!ok) return std::nullopt;
  std::string text = S(name);
  // The size is in UTF-8 bytes, not characters: 128 letters of two bytes each make 256 and are
  // refused. A refused name gives nullopt just as cancelling does, so callers have one case to
  // check.
  if (text.empty() || !Writable(text) || text.size() > 255) {
    QMessageBox::warning(this, title, Tr("A configuration's name is one line of at most 255 bytes, not empty."));
    return std::nullopt;
  }
  return text;
}

void SettingsWindow::AddConfigurationClicked() {
  auto name = AskName(Tr("Add a configuration"), QString());
  if (!name) return;
  AddConfiguration(session_.Profile(), *name);
  Edited();
  // Edited() keeps the old row selected. Choosing the last row afterwards, with filling_ off
  // again, runs Refresh() once more, so the buttons and panels follow.
  configurations_->setCurrentRow(configurations_->count() - 1);
}

void SettingsWindow::RenameConfigurationClicked() {
  if (SelectedRow() < 0) return;
  auto name = AskName(Tr("Rename the configuration"), Q(SelectedName()));
  if (!name) return;
  // The row says which one is meant, as two configurations may carry the same name. The check for
  // a negative row above must stay before the conversion to an unsigned type.
  RenameConfiguration(session_.Profile(), static_cast<std::size_t>(SelectedRow()), *name);
  Edited();
}

void SettingsWindow::RemoveConfigurationClicked() {
  if (SelectedRow() < 0) return;
  const auto answer = QMessageBox::question(
      this, Tr("Remove the configuration"),
      Tr("Remove \"%1\" and the programs it starts?").arg(Q(SelectedName())));
  if (answer != QMessageBox::Yes) return;
  RemoveConfiguration(session_.Profile(), static_cast<std::size_t>(SelectedRow()));
  Edited();
}

// Both directions become one operation, moving the upper of two neighbours down; `by` is -1 or 1.
// From row 2, up gives upper = 1 and swaps rows 1 and 2, while down gives upper = 2 and swaps rows
// 2 and 3.
void SettingsWindow::MoveClicked(int by) {
  const int row = SelectedRow();
  const int upper = by < 0 ? row - 1 : row;
  // Stops at both ends: row 0 moved up gives upper = -1, and with four rows, row 3 moved down
  // gives upper + 1 = 4, which is not below the count.
  if (row < 0 || upper < 0 || upper + 1 >= configurations_->count()) return;
  MoveConfigurationDown(session_.Profile(), static_cast<std::size_t>(upper));
  Edited();
  // Edited() kept the row number, which now belongs to the neighbour, so the selection is moved
  // after the configuration.
  configurations_->setCurrentRow(row + by);
}

bool SettingsWindow::Save() {
  const std::string error = session_.Save();
  // On failure the modified mark and the widgets stay as they are, and the false result lets
  // closeEvent() keep the window open.
  if (!error.empty()) {
    QMessageBox::critical(this, Tr("Vorl Boot Settings"), Tr("The profile was not saved: %1").arg(Q(error)));
    return false;
  }
  setWindowModified(false);
  Refresh();
  return true;
}

void SettingsWindow::closeEvent(QCloseEvent* event) {
  if (!session_.Unsaved()) return event->accept();
  const auto answer = QMessageBox::question(this, Tr("Vorl Boot Settings"), Tr("Save the changes to the profile?"),
                                            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                            QMessageBox::Save);
  // Save() runs only when the user chose it, and if it fails the window stays open with the edits
  // still in it. Discard passes both tests and closes without writing.
  if (answer == QMessageBox::Cancel || (answer == QMessageBox::Save && !Save())) return event->ignore();
  event->accept();
}

}  // namespace vorl
