// RunConfiguration over 20 executable entries, beside a plain loop of 20
// posix_spawn calls of the same program, in the same run.
#include <benchmark/benchmark.h>
#include <glib.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "launcher/launcher.h"
#include "platform/ini/real_profile_service.h"
#include "platform/shell/process_spawn.h"
#include "platform/shell/real_shell.h"

extern char** environ;

namespace {

constexpr int kEntries = 20;
const char* const kProgram = "/bin/true";

class NoMouse : public vorl::MouseButtons {
  void SwapMouseButton(bool) override {}
};
class NoDialogs : public vorl::Dialogs {
  void MessageDlg(const std::string&, int) override { std::abort(); }
  void ErrorBox(const std::string&, const std::string&) override { std::abort(); }
};

void ReapAll() {
  while (waitpid(-1, nullptr, 0) > 0) {}
}

bool HasChildren() {
  std::ifstream in("/proc/self/task/" + std::to_string(gettid()) + "/children");
  std::string any;
  return static_cast<bool>(in >> any);
}

// The program reaps its children in its event loop; so does this.
void ReapThroughEventLoop() {
  while (HasChildren()) g_main_context_iteration(nullptr, TRUE);
}

// Only the starting is timed; reaping the children afterwards is not.
template <typename Start, typename Reap>
void TimeStarts(benchmark::State& state, Start start, Reap reap) {
  for (auto _ : state) {
    auto begin = std::chrono::steady_clock::now();
    start();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    reap();
  }
}

void BM_PlainPosixSpawn20(benchmark::State& state) {
  TimeStarts(state, [] {
    for (int i = 0; i < kEntries; ++i) {
      pid_t pid;
      char* argv[] = {const_cast<char*>(kProgram), const_cast<char*>("x"), nullptr};
      posix_spawn(&pid, kProgram, nullptr, nullptr, argv, environ);
    }
  }, ReapAll);
}
BENCHMARK(BM_PlainPosixSpawn20)->Unit(benchmark::kMillisecond)->UseManualTime();

// The same loop with a session of its own for each child, which detaching
// needs: the part of the difference that setsid alone costs.
void BM_PosixSpawnSetsid20(benchmark::State& state) {
  TimeStarts(state, [] {
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
    for (int i = 0; i < kEntries; ++i) {
      pid_t pid;
      char* argv[] = {const_cast<char*>(kProgram), const_cast<char*>("x"), nullptr};
      posix_spawn(&pid, kProgram, nullptr, &attr, argv, environ);
    }
    posix_spawnattr_destroy(&attr);
  }, ReapAll);
}
BENCHMARK(BM_PosixSpawnSetsid20)->Unit(benchmark::kMillisecond)->UseManualTime();

// The detached spawn alone, to tell its cost from the launcher's.
void BM_SpawnDetached20(benchmark::State& state) {
  vorl::ChildReaper reaper;
  TimeStarts(state, [&] {
    for (int i = 0; i < kEntries; ++i) vorl::SpawnDetached(reaper, kProgram, {kProgram, "x"});
  }, ReapThroughEventLoop);
}
BENCHMARK(BM_SpawnDetached20)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_RunConfiguration20(benchmark::State& state) {
  auto path = std::filesystem::temp_directory_path() / ("vorl-bench-launch-" + std::to_string(getpid()) + ".ini");
  {
    std::ofstream out(path);
    out << "[Twenty]\n";
    for (int i = 0; i < kEntries; ++i) out << "e" << i << "=Entry,\"" << kProgram << " x\"\n";
  }
  vorl::RealProfileService profile;
  vorl::TIniFile ini(profile, path.string());
  vorl::ProgramState programState;
  vorl::RealShell shell;
  NoMouse mouse;
  NoDialogs dialogs;
  vorl::Launcher launcher(ini, programState, shell, mouse, dialogs);
  TimeStarts(state, [&] {
    programState.Selected = "Twenty";
    launcher.RunConfiguration();
    // With a user manager on the session bus, each start asked for a scope:
    // the chooser waits for the answers before it ends.
    shell.Units().Finish(std::chrono::milliseconds(1000));
  }, ReapThroughEventLoop);
  std::filesystem::remove(path);
}
BENCHMARK(BM_RunConfiguration20)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
