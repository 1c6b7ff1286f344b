#pragma once
// The settings window: a thin layer of widgets over one ProfileSession.
// Every change goes into the document at once; the widgets are filled again
// from the chooser's reader, so they show what the chooser will read.
#include <QMainWindow>

#include "check/report_texts.h"
#include "launcher/launch_messages.h"
#include "settings/profile_session.h"

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace vorl {

class SettingsWindow : public QMainWindow {
 public:
  // `language`: vorlcheck's words for its warnings, in the user's language.
  // `boxes`: the chooser's error boxes, as it words them.
  SettingsWindow(ProfileSession& session, ReportLanguage language, LaunchWording boxes);
  // Writes the profile; tells the user why not when it cannot.
  bool Save();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildOptions(QBoxLayout* into);
  void BuildConfigurations(QBoxLayout* into);
  // The widgets from the profile as it now stands; the selected row stays.
  void Refresh();
  // An edit was made: the copy, the widgets, the title.
  void Edited();
  int SelectedRow() const;
  std::string SelectedName() const;
  // Asks for a configuration's name; empty when the user cancelled.
  std::optional<std::string> AskName(const QString& title, const QString& current);

  void AddConfigurationClicked();
  void RenameConfigurationClicked();
  void RemoveConfigurationClicked();
  void MoveClicked(int by);

  ProfileSession& session_;
  bool filling_ = false;
  QSpinBox* countdown_ = nullptr;
  QCheckBox* showPause_ = nullptr;
  QComboBox* default_ = nullptr;
  QComboBox* common_ = nullptr;
  QCheckBox* startMinimized_ = nullptr;
  QCheckBox* rememberLast_ = nullptr;
  QListWidget* configurations_ = nullptr;
  QPushButton* rename_ = nullptr;
  QPushButton* remove_ = nullptr;
  QPushButton* up_ = nullptr;
  QPushButton* down_ = nullptr;
  QCheckBox* swapMouse_ = nullptr;
  QLabel* where_ = nullptr;
  class EntriesPanel* entries_ = nullptr;
  class OutlookPanel* outlook_ = nullptr;
  ReportLanguage language_;
  LaunchWording boxes_;
};

}  // namespace vorl
