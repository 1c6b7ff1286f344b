#pragma once
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>

#include "contract/helpers.h"
#include "platform/shell/child_reaper.h"
#include "platform/shell/gnome_shell_placer.h"
#include "platform/shell/minimize_watcher.h"
#include "platform/shell/window_placer.h"
#include "platform_api/wait_news.h"
#include "platform_api/start_log.h"
#include "platform/shell/process_spawn.h"
#include "platform/session/session_units.h"
#include "platform_api/shell.h"

namespace vorl {

// The shell's open request on a Linux desktop: URIs and documents through
// GIO's associations, desktop entries through GIO, programs by path or $PATH.
class RealShell : public Shell {
 public:
  // `minimizeHelper`: the vorlboot-minimize program; empty, and programs
  // asked to start minimised start normally.
  // `childEnv`: what the started programs get otherwise than we have it.
  // `record`: each program started, with its pid and unit, is noted there.
  // `workspaceHelper`: the vorlboot-workspace program, for workspaces on sway,
  // and on KWin for workspaces and minimising.
  explicit RealShell(std::string minimizeHelper = {}, int minimizeLimitMs = contract::kMinimizeLimit.count(),
                     std::vector<EnvOverride> childEnv = {}, StartLog& record = StartLog::None(),
                     std::string workspaceHelper = {}, Session session = ReadSession(std::getenv))
      : childEnv_(std::move(childEnv)), record_(record), minimizeLimitMs_(minimizeLimitMs),
        session_(std::move(session)), minimize_(reaper_, std::move(minimizeHelper), minimizeLimitMs, session_),
        workspaces_(reaper_, workspaceHelper.empty() ? std::vector<std::string>{}
                                                     : contract::MinimizeCommand(workspaceHelper,
                                                                                 std::chrono::milliseconds(minimizeLimitMs))),
        units_(record) {}
  ~RealShell() override;
  RealShell(const RealShell&) = delete;
  RealShell& operator=(const RealShell&) = delete;

  std::uint16_t ShellExecute(const std::string& program,
                             const std::optional<std::string>& parameters,
                             int showMode) override;
  std::uint16_t ShellExecute(const std::string& program, const std::optional<std::string>& parameters,
                             int showMode, const WindowWish& wish) override;
  std::optional<std::uint16_t> RefusalAhead(const std::string& program,
                                            const std::optional<std::string>& parameters) override;
  WindowShown LastProgramWindow() override;
  // What tells that LastProgramWindow may have changed: the helpers' answers.
  WaitNews WindowNews() const;
  const MinimizeWatcher& Minimizer() const { return minimize_; }
  SessionUnits& Units() { return units_; }
  pid_t WorkspaceHelperPid() const { return workspaces_.Pid(); }

 private:
  std::vector<EnvOverride> childEnv_;
  StartLog& record_;
  long minimizeLimitMs_;
  Session session_;
  ChildReaper reaper_;  // before the watcher, which uses it
  MinimizeWatcher minimize_;
  // Who places windows here, asked once at first need.
  WindowPlacer Placer();
  // What is asked for a program's windows: of the minimise helper (its X11
  // windows) and of the workspace helper (requests whose pid is filled in
  // once the program has started).
  struct Placing {
    contract::MinimizeRequest x11;
    std::vector<contract::WorkspaceRequest> workspaceRequests;
    bool kwinTells = false;  // KWin tells when the window shows
    bool throughGnomeShell = false;  // the requests go to GNOME Shell instead of the helper
  };
  Placing PlacingFor(bool minimised, const WindowWish& wish);
  // False when the helper took no more requests: the program was passed over.
  bool AskTheWorkspaceHelper(const Placing& placing, pid_t pid);
  // False when the Shell refused or did not answer: the program was passed over.
  bool AskGnomeShell(const Placing& placing, pid_t pid);
  WindowShown GnomeShellTold();

  HelperChannel workspaces_;  // sway's workspaces and scratchpad; KWin's desktops and minimising
  std::optional<WindowPlacer> placer_;
  pid_t lastKWinTold_ = 0;  // the program started last with tellShown, told through KWin
  std::map<pid_t, WindowShown> kwinTold_;
  std::optional<GnomeShellPlacer> gnome_;  // made with the placer, where it is GNOME Shell's
  int gnomeShown_ = -1;  // the last program's window, told by GNOME Shell (GnomeShellPlacer::Placed)
  WindowShown gnomeTold_ = WindowShown::CannotTell;
  bool helperPlaced_ = false;
  bool workspaceHelperPlaced_ = false;
  pid_t lastTold_ = 0;  // the program started last with tellShown
  SessionUnits units_;  // last: its requests are answered before the rest goes
};

}  // namespace vorl
