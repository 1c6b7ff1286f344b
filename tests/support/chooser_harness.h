/*
 * Builds the chooser's main form around fakes and reads back what a user would see. The
 * constructor points the config variables into a temporary folder, and Create or CreateAndShow
 * then builds the form. The fakes share one CallLog, so calls to different parts can be compared
 * in order. The read-back methods dereference the form and need one of the Create calls first.
 */
#pragma once
// A chooser window on the offscreen platform with recording fakes of the
// shell, the mouse and the boxes, a timer whose ticks the test gives, and a
// real profile in a temporary config home.
#include <QLabel>
#include <QListWidget>
#include <memory>

#include "chooser_qt/main_form.h"
#include "platform/ini/real_profile_service.h"
#include "support/manual_timer.h"
#include "support/recording_platform.h"
#include "support/temp_dir.h"

namespace vorl::test {

// Member order matters: the log precedes the fakes that refer to it, and platform, state and
// application precede the form, so the form is destroyed while they still exist.
class ChooserHarness {
 public:
  // With an empty profile no file is written, which leaves the chooser to start without one.
  explicit ChooserHarness(const std::string& profile = "") {
    setenv("XDG_CONFIG_HOME", (dir.path() / "config").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (dir.path() / "etc").c_str(), 1);
    if (!profile.empty()) WriteProfile(profile);
  }
  void WriteProfile(const std::string& text) { dir.Write("config/VORL.INI", text); }

  // A second call builds the new form before the old one is destroyed, so references to the old
  // form dangle afterwards.
  TMainForm& Create() {
    form = std::make_unique<TMainForm>(application, platform, state);
    return *form;
  }
  TMainForm& CreateAndShow() {
    Create();
    application.SetMainForm(*form);
    form->show();
    return *form;
  }

  std::string Count() const { return form->Label1->text().toStdString(); }
  bool CountIsRed() const {
    return form->Label1->palette().color(QPalette::WindowText) == QColor(Qt::red);
  }
  // isHidden asks about the button itself, so a button that is merely inside an unshown window is
  // not taken for hidden.
  std::string VisibleButton() const {
    bool pause = !form->PauseBtn->isHidden(), cont = !form->ContinueBtn->isHidden();
    return pause && cont ? "both" : pause ? "pause" : cont ? "continue" : "none";
  }
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int i = 0; i < form->ListBox1->count(); ++i) rows.push_back(form->ListBox1->item(i)->text().toStdString());
    return rows;
  }
  // Reads the selection rather than the current item; -1 means that nothing is selected.
  int HighlightedRow() const {
    auto items = form->ListBox1->selectedItems();
    return items.isEmpty() ? -1 : form->ListBox1->row(items.front());
  }

  TempDir dir;
  CallLog log;
  RealProfileService profile;
  RecordingShell shell{log};
  RecordingMouse mouse{log};
  RecordingDialogs dialogs{log};
  ManualTimer timer;
  RecordingLastChoice lastChoice{log};
  WindowServices platform{profile, shell, mouse, dialogs, timer, kListBoxCapacity, StartLog::None(), lastChoice};
  ProgramState state;
  TApplication application{dialogs};
  std::unique_ptr<TMainForm> form;

 private:
  // Declared after application, so its constructor sets the title once application exists and
  // before a test can create a form.
  struct Title {
    explicit Title(TApplication& app) { app.SetTitle("Vorl Boot"); }
  } title_{application};
};

}  // namespace vorl::test
