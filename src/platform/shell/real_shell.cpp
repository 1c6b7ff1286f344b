#include "platform/shell/real_shell.h"

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <cerrno>

#include "platform/session/session_bus.h"
#include "platform/shell/open_plan.h"
#include "platform/shell/process_spawn.h"
#include "platform/shell/shell_errors.h"

namespace vorl {
namespace {

using namespace shell_result;


// Launch requests to D-Bus-activated applications are queued on the session
// bus; they must have left before the program ends.
void FlushSessionBus() {
  g_autoptr(GDBusConnection) bus = SharedSessionBus();
  if (bus) g_dbus_connection_flush_sync(bus, nullptr, nullptr);
}

// What follows a start: the unit of its own, and the minimising if asked.
struct AfterStart {
  SessionUnits* units = nullptr;
  StartLog* record = nullptr;
  std::string program;  // as the profile names it
  std::string unitId, programName;
  MinimizeWatcher* watcher = nullptr;
  contract::MinimizeRequest window;  // its startup id empty: its window is not looked after
  pid_t pid = 0;
  bool noted = false;

  void Started(pid_t started) {
    pid = started;
    std::string unit = units->PlaceInOwnUnit(pid, unitId, programName);
    bool taken = true;
    if (!window.startupId.empty()) {
      window.pid = pid;
      taken = watcher->Watch(window);
    }
    Note(std::to_string(pid), unit);
    if (!taken) PassedOverBy(contract::kMinimizeHelper);
  }
  // A helper that takes no more requests: the program's window is left as it comes.
  void PassedOverBy(const char* helper) {
    record->Note("helper-passed-over helper=" + std::string(helper) + " program=" + LogQuoted(program) +
                 " why=\"it takes no more requests\"");
  }
  // A launch that gave no process of its own (D-Bus activation) is noted too.
  void Note(const std::string& pid, const std::string& unit) {
    if (noted) return;
    noted = true;
    record->Note(StartEvent("started").Name("program", program).Word("pid", pid).Word("unit", unit.empty() ? "none" : unit));
  }
};

void OnLaunched(GAppLaunchContext*, GAppInfo*, GVariant* platformData, gpointer data) {
  gint32 pid = 0;
  if (g_variant_lookup(platformData, "pid", "i", &pid) && pid > 0) static_cast<AfterStart*>(data)->Started(pid);
}

// Runs in the launched program before it execs: a session of its own and a
// clean signal state, as our direct starts have. Only async-signal-safe calls.
void DetachChild(gpointer) {
  setsid();
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  for (int sig = 1; sig < NSIG; ++sig) {
    if (sig != SIGKILL && sig != SIGSTOP) signal(sig, SIG_DFL);
  }
}

std::string WithoutDesktopSuffix(std::string id) {
  const std::string suffix = ".desktop";
  if (id.size() > suffix.size() && id.compare(id.size() - suffix.size(), suffix.size(), suffix) == 0) {
    id.resize(id.size() - suffix.size());
  }
  return id;
}

// The program part of a started program's unit, and the name its unit
// describes it by: a desktop entry's id and name, else the file's name.
void NameForUnit(const OpenPlan& plan, AfterStart& after) {
  if (plan.kind == OpenPlan::Kind::Program) {
    after.unitId = after.programName = std::filesystem::path(plan.target).filename().string();
    return;
  }
  std::string id = plan.ApplicationId();
  const char* executable = g_app_info_get_executable(plan.application.get());
  after.unitId = WithoutDesktopSuffix(!id.empty() ? id : executable ? executable : "app");
  after.programName = plan.ApplicationName().empty() ? after.unitId : plan.ApplicationName();
}

// What the launched program gets otherwise than we have it.
GAppLaunchContext* LaunchContext(const AfterStart& after, const std::vector<EnvOverride>& childEnv) {
  GAppLaunchContext* context = g_app_launch_context_new();
  g_app_launch_context_unsetenv(context, "DESKTOP_STARTUP_ID");
  g_app_launch_context_unsetenv(context, "XDG_ACTIVATION_TOKEN");
  for (const EnvOverride& o : childEnv) {
    if (o.value) {
      g_app_launch_context_setenv(context, o.name.c_str(), o.value->c_str());
    } else {
      g_app_launch_context_unsetenv(context, o.name.c_str());
    }
  }
  if (!after.window.startupId.empty()) {
    g_app_launch_context_setenv(context, "DESKTOP_STARTUP_ID", after.window.startupId.c_str());
  }
  return context;
}

// A desktop entry's program starts detached, with no input, as ours do.
bool LaunchApplication(GAppInfo* app, const std::vector<std::string>& uris, GAppLaunchContext* context,
                       GError** error) {
  g_autoptr(GList) list = nullptr;  // of the strings in `uris`, not owned
  for (auto it = uris.rbegin(); it != uris.rend(); ++it) {
    list = g_list_prepend(list, const_cast<char*>(it->c_str()));
  }
  gboolean ok = FALSE;
  if (G_IS_DESKTOP_APP_INFO(app)) {
    int devNull = open("/dev/null", O_RDONLY | O_CLOEXEC);
    ok = g_desktop_app_info_launch_uris_as_manager_with_fds(
        G_DESKTOP_APP_INFO(app), list, context, G_SPAWN_SEARCH_PATH, DetachChild, nullptr, nullptr, nullptr,
        devNull, -1, -1, error);
    if (devNull >= 0) close(devNull);
  } else {
    ok = g_app_info_launch_uris(app, list, context, error);
  }
  return ok;
}

// How a failed launch is reported: one result for every failure, or the
// result that the GError tells.
struct LaunchFailure {
  static LaunchFailure FromError() { return {std::nullopt}; }
  static LaunchFailure Always(std::uint16_t result) { return {result}; }
  std::optional<std::uint16_t> result;
};

std::uint16_t Launch(const OpenPlan& plan, const std::vector<std::string>& uris, LaunchFailure failure,
                     AfterStart& after, const std::vector<EnvOverride>& childEnv) {
  // GIO may take the session bus for the launch; it must get our connection,
  // which the bus going away never ends the process with.
  after.units->Available();
  GAppInfo* app = plan.application.get();
  NameForUnit(plan, after);
  g_autoptr(GError) error = nullptr;
  bool ok = false;
  {
    g_autoptr(GAppLaunchContext) context = LaunchContext(after, childEnv);
    g_signal_connect(context, "launched", G_CALLBACK(OnLaunched), &after);
    ok = LaunchApplication(app, uris, context, &error);
  }
  if (ok) after.Note("none", "");  // started over D-Bus: no process of its own was seen
  if (G_IS_DESKTOP_APP_INFO(app) &&
      g_desktop_app_info_get_boolean(G_DESKTOP_APP_INFO(app), "DBusActivatable")) {
    FlushSessionBus();
  }
  if (ok) return kStarted;
  return failure.result ? *failure.result : ShellResultFromGError(error);
}

std::uint16_t StartProgram(ChildReaper& reaper, const OpenPlan& plan, AfterStart& after,
                           const std::vector<EnvOverride>& childEnv) {
  SpawnOptions options;
  options.overrides = childEnv;
  pid_t pid = 0;
  options.pidOut = &pid;
  if (!after.window.startupId.empty()) options.extraEnv.push_back("DESKTOP_STARTUP_ID=" + after.window.startupId);
  int error = SpawnDetached(reaper, plan.target, plan.arguments, options);
  if (error == 0) {
    NameForUnit(plan, after);
    after.Started(pid);
    return kStarted;
  }
  // The file is there, so what is missing is its interpreter or loader.
  struct stat st {};
  if (error == ENOENT && stat(plan.target.c_str(), &st) == 0) return kLibraryMissing;
  return ShellResultFromErrno(error);
}

std::uint16_t Start(ChildReaper& reaper, const OpenPlan& plan, AfterStart& after,
                    const std::vector<EnvOverride>& childEnv) {
  switch (plan.kind) {
    case OpenPlan::Kind::Program:
      return StartProgram(reaper, plan, after, childEnv);
    case OpenPlan::Kind::DesktopEntry:
      return Launch(plan, plan.arguments, LaunchFailure::FromError(), after, childEnv);
    case OpenPlan::Kind::Document: {
      g_autoptr(GFile) file = g_file_new_for_path(plan.target.c_str());
      g_autofree char* uri = g_file_get_uri(file);
      return Launch(plan, {uri}, LaunchFailure::Always(kAssociationIncomplete), after, childEnv);
    }
    case OpenPlan::Kind::Uri:
      return Launch(plan, {plan.target}, LaunchFailure::Always(kAssociationIncomplete), after, childEnv);
    case OpenPlan::Kind::Refused:
      break;
  }
  return plan.refusal;
}

}  // namespace

RealShell::~RealShell() {
  if (gnomeShown_ >= 0) close(gnomeShown_);
}

WaitNews RealShell::WindowNews() const {
  WaitNews news;
  if (gnomeShown_ >= 0) news.descriptors.push_back(gnomeShown_);
  if (lastTold_ > 0 && minimize_.AnswerDescriptor() >= 0) news.descriptors.push_back(minimize_.AnswerDescriptor());
  if (lastKWinTold_ > 0 && workspaces_.Descriptor() >= 0) news.descriptors.push_back(workspaces_.Descriptor());
  // Each helper answers for its window within its limit, or leaves.
  news.complete = !news.descriptors.empty();
  return news;
}

std::uint16_t RealShell::ShellExecute(const std::string& program,
                                      const std::optional<std::string>& parameters,
                                      int showMode) {
  return ShellExecute(program, parameters, showMode, WindowWish{});
}

std::optional<std::uint16_t> RealShell::RefusalAhead(const std::string& program,
                                                     const std::optional<std::string>& parameters) {
  return PlannedRefusal(program, parameters);
}

WindowShown RealShell::GnomeShellTold() {
  if (gnomeShown_ < 0) return gnomeTold_;
  if (std::optional<bool> shown = ReadShown(gnomeShown_)) {
    gnomeTold_ = *shown ? WindowShown::Yes : WindowShown::CannotTell;
    close(gnomeShown_);
    gnomeShown_ = -1;
  }
  return gnomeTold_;
}

WindowShown RealShell::LastProgramWindow() {
  if (gnomeShown_ >= 0 || gnomeTold_ != WindowShown::CannotTell) return GnomeShellTold();
  const WindowShown x11 = lastTold_ > 0 ? minimize_.Shown(lastTold_) : WindowShown::CannotTell;
  if (lastKWinTold_ <= 0 || x11 == WindowShown::Yes) return x11;
  // On KWin a native window is told by KWin, an X11 one by either.
  std::vector<std::string> lines;
  const bool open = workspaces_.Receive(lines);
  for (const std::string& line : lines) {
    if (auto answer = contract::ParseAnswerLine(line)) {
      kwinTold_[answer->pid] = answer->shown ? WindowShown::Yes : WindowShown::CannotTell;
    }
  }
  WindowShown& kwin = kwinTold_[lastKWinTold_];
  if (kwin == WindowShown::NotYet && !open) kwin = WindowShown::CannotTell;
  if (kwin == WindowShown::Yes) return kwin;
  return x11 == WindowShown::NotYet ? x11 : kwin;
}

std::uint16_t RealShell::ShellExecute(const std::string& program,
                                      const std::optional<std::string>& parameters,
                                      int showMode, const WindowWish& wish) {
  lastTold_ = 0;
  lastKWinTold_ = 0;
  if (gnomeShown_ >= 0) close(gnomeShown_);
  gnomeShown_ = -1;
  gnomeTold_ = WindowShown::CannotTell;
  OpenPlan plan = PlanOpen(program, parameters);
  if (plan.kind == OpenPlan::Kind::Refused) return plan.refusal;
  AfterStart after;
  after.units = &units_;
  after.record = &record_;
  after.program = program;
  const Placing placing = PlacingFor(showMode == SW_SHOWMINIMIZED, wish);
  after.window = placing.x11;
  if (after.window.iconify || after.window.desktop || after.window.tellShown) {
    after.watcher = &minimize_;
    after.window.startupId = minimize_.NewStartupId();
    // The helper outlives the chooser, so it must not hold the chooser's unit.
    if (minimize_.HelperPid() > 0 && !helperPlaced_) {
      helperPlaced_ = true;
      units_.PlaceInOwnUnit(minimize_.HelperPid(), contract::kMinimizeHelperUnitId, "minimise helper");
    }
  }
  std::uint16_t result = Start(reaper_, plan, after, childEnv_);
  if (after.window.tellShown && !after.window.startupId.empty() && after.pid > 0) lastTold_ = after.pid;
  if (after.pid > 0 && placing.throughGnomeShell && !AskGnomeShell(placing, after.pid)) {
    after.PassedOverBy("gnome-shell");
  } else if (after.pid > 0 && !placing.throughGnomeShell && !placing.workspaceRequests.empty() &&
             !AskTheWorkspaceHelper(placing, after.pid)) {
    after.PassedOverBy(contract::kWorkspaceHelper);
  }
  return result;
}

RealShell::Placing RealShell::PlacingFor(bool minimised, const WindowWish& wish) {
  Placing placing;
  const bool wantsWorkspace = wish.workspace && *wish.workspace >= 1;
  const WindowPlacer placer = minimised || wantsWorkspace || wish.tellShown ? Placer() : WindowPlacer::Nobody;
  // X11 programs, through the minimise helper: everywhere but on sway and
  // i3, which have workspaces of their own and no minimised state (their
  // scratchpad instead), and on GNOME Shell, whose extension places them too.
  const bool onSway = placer == WindowPlacer::Sway || placer == WindowPlacer::I3;
  const bool onGnome = placer == WindowPlacer::GnomeShell;
  placing.x11.iconify = minimised && !onSway && !onGnome;
  if (wantsWorkspace && !onSway && !onGnome) placing.x11.desktop = static_cast<unsigned>(*wish.workspace - 1);
  placing.x11.tellShown = wish.tellShown && !onGnome;
  // Looked for as long as the entry after it waits, where that is longer.
  if (wish.tellShown && wish.shownWithin) {
    const long ms = std::min<long>(std::chrono::milliseconds(*wish.shownWithin).count(), contract::kLongestRequestLimitMs);
    if (ms > minimizeLimitMs_) placing.x11.limitMs = ms;
  }
  // Native windows, through the workspace helper (sway's and i3's IPC, KWin's
  // scripting), or asked of GNOME Shell by us.
  if (onSway && (wantsWorkspace || minimised) && workspaces_.Ensure()) {
    placing.workspaceRequests.push_back(minimised ? contract::WorkspaceRequest{.ask = contract::WorkspaceAsk::Scratchpad}
                                                  : contract::WorkspaceRequest{.workspace = *wish.workspace});
  } else if (onGnome || (placer == WindowPlacer::KWin && workspaces_.Ensure())) {
    if (minimised) placing.workspaceRequests.push_back({.ask = contract::WorkspaceAsk::Minimized});
    if (wantsWorkspace) placing.workspaceRequests.push_back({.workspace = *wish.workspace});
    if (wish.tellShown) placing.workspaceRequests.push_back({.ask = contract::WorkspaceAsk::TellShown});
    placing.throughGnomeShell = onGnome;
    placing.kwinTells = wish.tellShown && !onGnome;
  }
  if (!placing.throughGnomeShell && !placing.workspaceRequests.empty() && !workspaceHelperPlaced_) {
    workspaceHelperPlaced_ = true;
    units_.PlaceInOwnUnit(workspaces_.Pid(), contract::kWorkspaceHelperUnitId, "workspace helper");
  }
  return placing;
}

bool RealShell::AskTheWorkspaceHelper(const Placing& placing, pid_t pid) {
  std::string lines;
  for (contract::WorkspaceRequest request : placing.workspaceRequests) {
    request.pid = pid;
    lines += contract::WorkspaceRequestLine(request);
  }
  if (workspaces_.Send(lines)) {
    if (placing.kwinTells) kwinTold_[lastKWinTold_ = pid] = WindowShown::NotYet;
    return true;
  }
  return !workspaces_.Open();
}

bool RealShell::AskGnomeShell(const Placing& placing, pid_t pid) {
  const GnomeShellPlacer::Placed placed = gnome_->Place(
      pid, placing.workspaceRequests, std::chrono::milliseconds(placing.x11.limitMs.value_or(minimizeLimitMs_)));
  if (placed.shown >= 0) {
    gnomeShown_ = placed.shown;
    gnomeTold_ = WindowShown::NotYet;
  }
  return placed.taken;
}

WindowPlacer RealShell::Placer() {
  if (placer_) return *placer_;
  bool asked = false, answered = false;
  std::optional<GnomeExtension> gnome;
  placer_ = WindowPlacerHere(
      session_,
      [&] {
        asked = true;
        return answered = KWinPlacesWindows(session_);
      },
      [&] { return *(gnome = GnomeExtensionInSession(session_)); }, [&] { return I3RunsHere(session_); });
  // Native programs then start as they come; X11 ones are still minimised and placed.
  if (asked && !answered) record_.Note("kwin-scripting=no-answer");
  if (gnome == GnomeExtension::Absent) record_.Note("gnome-shell-extension=absent uuid=" + std::string(kGnomeExtensionUuid));
  if (gnome == GnomeExtension::Off) record_.Note("gnome-shell-extension=off uuid=" + std::string(kGnomeExtensionUuid));
  if (*placer_ == WindowPlacer::GnomeShell) {
    g_autoptr(GDBusConnection) bus = SharedSessionBus();
    gnome_.emplace(bus, std::chrono::seconds(1));
  }
  return *placer_;
}

}  // namespace vorl
