#pragma once
// The script KWin runs for one program: each window of one of its processes
// that appears is minimised and put on its virtual desktop as asked, in
// KWin's own handler, before it is first shown. It stops on its own after
// `limitMs`, whoever unloads it.
#include <sys/types.h>

#include <chrono>
#include <set>
#include <string>

namespace vorl::workspace {

struct KWinPlacement {
  std::set<pid_t> pids;  // the program and the descendants known so far
  bool minimize = false;
  int desktop = 0;       // counted from 1; 0 leaves it
  bool windowsBefore = false;  // also the windows already there: only on the first load
  // Where the first window is told, as the program's pid: a bus name and its
  // object; empty when nobody asked.
  std::string tellName;
  std::string tellPath;
  pid_t program = 0;
};

// JavaScript for KWin 5 (clientAdded, desktop) and KWin 6 (windowAdded, desktops).
std::string KWinScript(const KWinPlacement& placement, std::chrono::milliseconds limit);

}  // namespace vorl::workspace
