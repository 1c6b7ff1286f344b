#pragma once
// Recording fakes of the platform: every call lands in one log, in order,
// so a test compares the whole sequence at once.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/dialogs.h"
#include "platform_api/mouse_buttons.h"
#include "platform_api/start_log.h"
#include "platform_api/shell.h"
#include "platform_api/last_choice.h"
#include "platform_api/waits.h"

namespace vorl::test {

using CallLog = std::vector<std::string>;

class RecordingShell : public Shell {
 public:
  explicit RecordingShell(CallLog& log) : log_(log) {}
  // Results by program text; 33 for any other.
  std::map<std::string, std::uint16_t> results;
  std::function<void()> onCall;  // runs inside each call, before it returns
  // What LastProgramWindow answers, each time it is asked.
  std::function<WindowShown()> lastWindow = [] { return WindowShown::CannotTell; };
  WindowShown LastProgramWindow() override { return lastWindow(); }
  // A refusal in `results` is known ahead, as a missing file is.
  std::optional<std::uint16_t> RefusalAhead(const std::string& program, const std::optional<std::string>&) override {
    auto r = results.find(program);
    if (r == results.end() || r->second >= 32) return std::nullopt;
    return r->second;
  }
  std::uint16_t ShellExecute(const std::string& program, const std::optional<std::string>& parameters,
                             int showMode) override {
    return ShellExecute(program, parameters, showMode, WindowWish{});
  }
  std::uint16_t ShellExecute(const std::string& program, const std::optional<std::string>& parameters,
                             int showMode, const WindowWish& wish) override {
    log_.push_back("open " + program + (parameters ? " [" + *parameters + "]" : "") +
                   (showMode == SW_SHOWMINIMIZED ? " min" : "") +
                   (wish.workspace ? " workspace=" + std::to_string(*wish.workspace) : "") +
                   (wish.tellShown ? " tell" : ""));
    if (onCall) onCall();
    auto r = results.find(program);
    return r == results.end() ? shell_result::kStarted : r->second;
  }

 private:
  CallLog& log_;
};

class RecordingMouse : public MouseButtons {
 public:
  explicit RecordingMouse(CallLog& log) : log_(log) {}
  void SwapMouseButton(bool swap) override { log_.push_back(swap ? "mouse swapped" : "mouse normal"); }

 private:
  CallLog& log_;
};

class RecordingDialogs : public Dialogs {
 public:
  explicit RecordingDialogs(CallLog& log) : log_(log) {}
  std::function<void()> onBox;  // runs while the box would be open
  void MessageDlg(const std::string& text, int helpContext) override {
    log_.push_back("box " + std::to_string(helpContext) + " " + text);
    if (onBox) onBox();
  }
  void ErrorBox(const std::string& caption, const std::string& text) override {
    log_.push_back("error " + caption + ": " + text);
  }

 private:
  CallLog& log_;
};

// Each line of the start record, as "record <line>".
class RecordingStartLog : public StartLog {
 public:
  explicit RecordingStartLog(CallLog& log) : log_(log) {}
  using StartLog::Note;
  void Note(const std::string& event) override { log_.push_back("record " + event); }

 private:
  CallLog& log_;
};

// The last choice kept in memory; each write lands in the log.
class RecordingLastChoice : public LastChoice {
 public:
  explicit RecordingLastChoice(CallLog& log) : log_(log) {}
  std::optional<std::string> kept;
  std::string Write(const std::string& configuration) override {
    log_.push_back("remember " + configuration);
    kept = configuration;
    return {};
  }
  std::optional<std::string> Read() override {
    log_.push_back("recall");
    return kept;
  }

 private:
  CallLog& log_;
};

// Waits on a clock of its own that only pauses move; the tray and the
// network come at the times given. Hiding the chooser lands in the log.
class RecordingWaits : public Waits {
 public:
  explicit RecordingWaits(CallLog& log) : log_(log) {}
  static constexpr std::chrono::milliseconds kNever{-1};
  std::chrono::milliseconds trayAt{0}, networkAt{0};
  // Told: a pause for news ends as its condition comes, as the session's
  // waits do; otherwise it ends after kLookAgain, as where nothing tells.
  bool told = false;
  int pausesForNews = 0;
  std::chrono::milliseconds Elapsed() const { return elapsed_; }

  Clock::time_point Now() override { return Clock::time_point{} + elapsed_; }
  void Pause(std::chrono::milliseconds span) override { elapsed_ += span; }
  void PauseForNews(Awaited what, std::chrono::milliseconds span) override {
    ++pausesForNews;
    const std::chrono::milliseconds at = what == Awaited::Tray ? trayAt : what == Awaited::Network ? networkAt : kNever;
    if (!told) return Waits::PauseForNews(what, span);
    elapsed_ += at >= at.zero() && at > elapsed_ ? std::min(span, at - elapsed_) : span;
  }
  void HideChooser() override { log_.push_back("hide chooser"); }
  bool TrayPresent() override { return Reached(trayAt); }
  bool NetworkUp() override { return Reached(networkAt); }

 private:
  bool Reached(std::chrono::milliseconds at) const { return at >= at.zero() && elapsed_ >= at; }
  CallLog& log_;
  std::chrono::milliseconds elapsed_{0};
};

}  // namespace vorl::test
