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

}  // namespace

int PlaceThroughKWin(std::chrono::milliseconds limit) {
  KWinScripting kwin(kCall);
  if (!kwin.Answers()) return 1;
  const std::string folder = ScriptFolder();
  if (folder.empty()) return 1;
  std::vector<Program> programs;
  const bool canTell = kwin.HearShown([&](pid_t pid) {
    for (Program& p : programs) {
      if (p.pid != pid || !p.tellPending) continue;
      p.tellPending = false;
      p.placement.tellName.clear();
      Answer(pid, true);
    }
  });
  auto unload = [&](Program& p) {
    if (p.script.empty()) return;
    kwin.Unload(p.script);
    std::filesystem::remove(folder + "/" + p.script + ".js");
    p.script.clear();
  };
  // The next script for a program: loaded before the one it replaces goes, so that no window slips between.
  auto load = [&](Program& p) {
    const std::string name = "vorlboot-" + std::to_string(getpid()) + "-" + std::to_string(p.pid) + "-" +
                             std::to_string(++p.generation);
    const std::string path = folder + "/" + name + ".js";
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(p.deadline - Clock::now());
    std::ofstream(path) << KWinScript(p.placement, std::max(left, std::chrono::milliseconds(1)));
    // KWin reads the file after it has answered: it stays until its script is unloaded.
    const bool running = kwin.Run(path, name);
    if (!running) std::filesystem::remove(path);
    unload(p);
    p.script = running ? name : std::string();
    p.placement.windowsBefore = false;
    p.changed = false;
  };
  RequestInput input;
  for (;;) {
    const auto now = Clock::now();
    for (Program& p : programs) {
      if (now < p.deadline) continue;
      unload(p);
      if (p.tellPending) Answer(p.pid, false);
    }
    programs.erase(std::remove_if(programs.begin(), programs.end(), [&](const Program& p) { return now >= p.deadline; }),
                   programs.end());
    if (!input.Open() && programs.empty()) break;
    pollfd in{0, POLLIN, 0};
    poll(&in, input.Open() ? 1 : 0, programs.empty() ? -1 : static_cast<int>(kLookAgain.count()));
    kwin.Dispatch();
    if (input.Open() && (in.revents & (POLLIN | POLLHUP))) {
      for (const std::string& line : input.Read()) {
        auto request = contract::ParseWorkspaceRequestLine(line);
        if (!request) continue;
        auto known = std::find_if(programs.begin(), programs.end(), [&](const Program& p) { return p.pid == request->pid; });
        if (known == programs.end()) {
          Program program;
          program.pid = request->pid;
          program.deadline = Clock::now() + limit;
          program.placement.pids = {request->pid};
          program.placement.windowsBefore = true;
          programs.push_back(std::move(program));
          known = programs.end() - 1;
        }
        if (request->minimized) known->placement.minimize = true;
        if (request->workspace > 0) known->placement.desktop = request->workspace;
        if (request->tellShown && canTell) {
          known->tellPending = true;
          known->placement.tellName = kwin.TellName();
          known->placement.tellPath = KWinScripting::kTellPath;
          known->placement.program = known->pid;
        } else if (request->tellShown) {
          Answer(known->pid, false);
        }
        known->changed = true;
      }
    }
    for (Program& p : programs) {
      std::set<pid_t> seen = SameAndDescendants(p.pid);
      seen.insert(p.placement.pids.begin(), p.placement.pids.end());
      if (seen != p.placement.pids) {
        p.placement.pids = std::move(seen);
        p.changed = true;
      }
      // One script for all that changed in a pass: a program's several lines, its new descendants.
      if (p.changed) load(p);
    }
  }
  std::filesystem::remove_all(folder);
  return 0;
}

}  // namespace vorl::workspace
