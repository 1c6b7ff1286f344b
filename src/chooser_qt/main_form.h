#pragma once
// The chooser window: the configuration list, the countdown and its buttons.
#include <QWidget>
#include <memory>
#include <string>

#include "countdown/countdown.h"
#include "countdown/countdown_view.h"
#include "chooser_qt/list_box.h"
#include "chooser_qt/window_services.h"
#include "framework_qt/application.h"
#include "framework/ini_file.h"
#include "framework/timer.h"
#include "launcher/launcher.h"
#include "profile/program_state.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QScreen;

namespace vorl {

class TMainForm : public QWidget, private CountdownView {
 public:
  // Creating the window runs FormCreate; a failure there is shown in the
  // error box and the window is still made.
  TMainForm(TApplication& application, WindowServices& platform, ProgramState& state);
  ~TMainForm() override;

  void FormCreate();
  void FormShow();
  void FormDestroy();
  void ListBox1Click();
  void ListBox1DblClick();
  void PauseBtnClick();
  void ContinueBtnClick();
  void Timer1Timer();

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  TListBox* ListBox1 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QPushButton* PauseBtn = nullptr;
  QPushButton* ContinueBtn = nullptr;
  TTimer Timer1;
  std::unique_ptr<TIniFile> IniFile;

  // Places and sizes are designed for a window font 16 pixels high.
  double Scale() const { return scale_; }
  int Scaled(int designPixels) const;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  // Widens what the words of the language need, and no more.
  void FitWords();
  void CentreOnScreen();
  void AddRow(const std::string& name);
  // RememberLast: the last configuration started, if still a row, is highlighted and selected.
  std::string HighlightedText() const;
  void SetCaption(QLabel* label, const std::string& text);

  void ShowCount(const std::string& text) override;
  void ShowCountRed() override;
  void SetPauseVisible(bool visible) override;
  void SetContinueVisible(bool visible) override;

  TApplication& application_;
  WindowServices& platform_;
  ProgramState& state_;
  double scale_ = 1.0;
  bool mirrored_ = false;  // placed right to left: labels keep their right edge
  bool shownOnce_ = false;
  bool iconAsked_ = false;
  QScreen* screen_ = nullptr;  // the monitor the window is centred on
  StartedBy startedBy_ = StartedBy::DoubleClick;
  std::unique_ptr<Launcher> launcher_;
  std::unique_ptr<TCountdown> countdown_;
};

}  // namespace vorl
