#include "workspace/kwin_placer.h"

#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "contract/helpers.h"
#include "platform/xdg/base_dirs.h"
#include "process/process_tree.h"
#include "process/request_input.h"
#include "workspace/kwin_script.h"
#include "workspace/kwin_scripting.h"

namespace vorl::workspace {
namespace {

using Clock = std::chrono::steady_clock;
using contract::WorkspaceAsk;

// How long one call to KWin may take.
constexpr std::chrono::seconds kCall{1};
// How often new descendants are looked for: well before a new process has a window.
constexpr std::chrono::milliseconds kLookAgain{20};

struct Program {
  pid_t pid = 0;
  KWinPlacement placement;
  Clock::time_point deadline;
  std::string script;  // the name of the script KWin runs now; empty when none
  unsigned generation = 0;
  bool tellPending = false;  // asked to tell its first window, not told yet
  bool changed = false;      // its script is to be loaded anew
};

void Answer(pid_t pid, bool shown) { SendAnswer(contract::AnswerLine({pid, shown})); }

// A folder of our own for the scripts' files: nobody else's to write.
std::string ScriptFolder() {
  std::string base = RuntimeFolder(std::getenv);
  if (base.empty()) base = "/tmp";
  std::string pattern = base + "/vorlboot-kwin-XXXXXX";
  return mkdtemp(pattern.data()) ? pattern : std::string();
}

class KWinPlacer {
 public:
  explicit KWinPlacer(std::chrono::milliseconds limit) : limit_(limit), kwin_(kCall) {}

  int Run() {
    if (!kwin_.Answers()) return 1;
    folder_ = ScriptFolder();
    if (folder_.empty()) return 1;
    canTell_ = kwin_.HearShown([this](pid_t pid) { Told(pid); });
    for (;;) {
      Forget(Clock::now());
      if (!input_.Open() && programs_.empty()) break;
      pollfd in{0, POLLIN, 0};
      poll(&in, input_.Open() ? 1 : 0, programs_.empty() ? -1 : static_cast<int>(kLookAgain.count()));
      kwin_.Dispatch();
      if (input_.Open() && (in.revents & (POLLIN | POLLHUP))) TakeRequests();
      FollowDescendants();
    }
    std::filesystem::remove_all(folder_);
    return 0;
  }

 private:
  // Programs whose time is up: their scripts go, and a window still awaited is missed.
  void Forget(Clock::time_point now) {
    for (Program& p : programs_) {
      if (now < p.deadline) continue;
      Unload(p);
      if (p.tellPending) Answer(p.pid, false);
    }
    programs_.erase(
        std::remove_if(programs_.begin(), programs_.end(), [&](const Program& p) { return now >= p.deadline; }),
        programs_.end());
  }

  void TakeRequests() {
    for (const std::string& line : input_.Read()) {
      if (auto request = contract::ParseWorkspaceRequestLine(line)) Take(*request);
    }
  }

  void Take(const contract::WorkspaceRequest& request) {
    if (request.ask == WorkspaceAsk::Scratchpad) return;  // sway's, not KWin's
    Program& program = Known(request.pid);
    switch (request.ask) {
      case WorkspaceAsk::Minimized: program.placement.minimize = true; break;
      case WorkspaceAsk::Workspace: program.placement.desktop = request.workspace; break;
      case WorkspaceAsk::TellShown: AskToTell(program); break;
      case WorkspaceAsk::Scratchpad: break;
    }
    program.changed = true;
  }

  // The program of a request, known from now on if it was not.
  Program& Known(pid_t pid) {
    auto known = std::find_if(programs_.begin(), programs_.end(), [&](const Program& p) { return p.pid == pid; });
    if (known != programs_.end()) return *known;
    Program program;
    program.pid = pid;
    program.deadline = Clock::now() + limit_;
    program.placement.pids = {pid};
    program.placement.windowsBefore = true;
    return programs_.emplace_back(std::move(program));
  }

  void AskToTell(Program& program) {
    if (!canTell_) return Answer(program.pid, false);
    program.tellPending = true;
    program.placement.tellName = kwin_.TellName();
    program.placement.tellPath = KWinScripting::kTellPath;
    program.placement.program = program.pid;
  }

  // KWin has seen the program's first window.
  void Told(pid_t pid) {
    for (Program& p : programs_) {
      if (p.pid != pid || !p.tellPending) continue;
      p.tellPending = false;
      p.placement.tellName.clear();
      Answer(pid, true);
    }
  }

  // One script for all that changed in a pass: a program's several lines, its new descendants.
  void FollowDescendants() {
    for (Program& p : programs_) {
      std::set<pid_t> seen = SameAndDescendants(p.pid);
      seen.insert(p.placement.pids.begin(), p.placement.pids.end());
      if (seen != p.placement.pids) {
        p.placement.pids = std::move(seen);
        p.changed = true;
      }
      if (p.changed) Load(p);
    }
  }

  // The next script for a program: loaded before the one it replaces goes, so that no window slips between.
  void Load(Program& p) {
    const std::string name = "vorlboot-" + std::to_string(getpid()) + "-" + std::to_string(p.pid) + "-" +
                             std::to_string(++p.generation);
    const std::string path = folder_ + "/" + name + ".js";
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(p.deadline - Clock::now());
    std::ofstream(path) << KWinScript(p.placement, std::max(left, std::chrono::milliseconds(1)));
    // KWin reads the file after it has answered: it stays until its script is unloaded.
    const bool running = kwin_.Run(path, name);
    if (!running) std::filesystem::remove(path);
    Unload(p);
    p.script = running ? name : std::string();
    p.placement.windowsBefore = false;
    p.changed = false;
  }

  void Unload(Program& p) {
    if (p.script.empty()) return;
    kwin_.Unload(p.script);
    std::filesystem::remove(folder_ + "/" + p.script + ".js");
    p.script.clear();
  }

  std::chrono::milliseconds limit_;
  KWinScripting kwin_;
  std::string folder_;
  bool canTell_ = false;
  RequestInput input_;
  std::vector<Program> programs_;
};

}  // namespace

int PlaceThroughKWin(std::chrono::milliseconds limit) { return KWinPlacer(limit).Run(); }

}  // namespace vorl::workspace
