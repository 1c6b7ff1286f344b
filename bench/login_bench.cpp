// At login, with Countdown=0 and a configuration of 20 programs: from the
// exec of the starter to the exec of the first and of the last program, for
// vorlboot beside `dex -a` starting the same 20 programs from autostart
// entries and, where a systemd user manager answers on the session bus (run
// under bench/with_user_manager.sh), beside the XDG autostart generator's
// units of those entries started by one `systemctl --user start`; and beside
// the floor, a plain program that reads the same profile and spawns the same
// programs (bench_floor). Other builds of the chooser given run in the same
// rounds. Interleaved rounds; medians, the ratios to the peers and, to the
// floor, the median of each round's ratio.
//   login_bench [ROUNDS [CHOOSER...]]
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/xvfb.h"

namespace fs = std::filesystem;

namespace {

constexpr int kPrograms = 20;

long long NowNs() {
  timespec now {};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::vector<long long> Stamps(const fs::path& file) {
  std::vector<long long> stamps;
  std::ifstream in(file);
  std::string name;
  long long ns;
  while (in >> name >> ns) stamps.push_back(ns);
  return stamps;
}

// Runs `argv` with `env` added, waits for it and for all 20 stamps:
// {first, last} in ms after the exec, or {-1, -1}.
std::pair<double, double> Run(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                              const fs::path& stamps) {
  fs::remove(stamps);
  long long start = NowNs();
  pid_t pid = fork();
  if (pid == 0) {
    for (const auto& e : env) putenv(const_cast<char*>(e.c_str()));
    int devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, 1);
    dup2(devnull, 2);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  waitpid(pid, nullptr, 0);
  std::vector<long long> seen;
  for (int i = 0; i < 500 && (seen = Stamps(stamps)).size() < kPrograms; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (seen.size() < kPrograms) return {-1, -1};
  auto [first, last] = std::minmax_element(seen.begin(), seen.end());
  return {(*first - start) / 1e6, (*last - start) / 1e6};
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// The manager takes its name on the bus a moment after the bus is there.
bool UserManagerAnswers() {
  if (!std::getenv("XDG_RUNTIME_DIR")) return false;
  for (int i = 0; i < 100; ++i) {
    if (std::system("busctl --user status org.freedesktop.systemd1 >/dev/null 2>&1") == 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
  std::vector<std::string> others(argv + std::min(argc, 2), argv + argc);
  fs::path dir = fs::temp_directory_path() / ("vorl-login-bench-" + std::to_string(getpid()));
  fs::create_directories(dir / "config/autostart");
  fs::create_directories(dir / "empty");
  fs::create_directories(dir / "runtime");
  chmod((dir / "runtime").c_str(), 0700);
  const fs::path stamps = dir / "stamps";

  std::string profile = "[Options]\nCountdown=0\nDefault=A\n[Configurations]\n1=A\n[A]\n";
  for (int i = 1; i <= kPrograms; ++i) {
    char name[8];
    std::snprintf(name, sizeof name, "e%02d", i);
    profile += std::string(name) + "=E,\"" STAMP_PROGRAM " " + name + "\"\n";
    std::ofstream(dir / "config/autostart" / (std::string(name) + ".desktop"))
        << "[Desktop Entry]\nType=Application\nName=" << name << "\nExec=" STAMP_PROGRAM " " << name << "\n";
  }
  std::ofstream(dir / "config/VORL.INI") << profile;

  vorl::test::Xvfb xvfb;
  const std::string display = xvfb.display();
  if (!xvfb.ok()) {
    std::fprintf(stderr, "no Xvfb\n");
    return 1;
  }
  const std::vector<std::string> env = {
      "DISPLAY=" + display, "XDG_CONFIG_HOME=" + (dir / "config").string(),
      "XDG_CONFIG_DIRS=" + (dir / "empty").string(), "VORL_STAMP_FILE=" + stamps.string(),
      "XDG_CURRENT_DESKTOP=", "XDG_SESSION_TYPE=x11"};

  // The generator's units of the same entries, with the manager told where stamps go.
  const bool manager = UserManagerAnswers();
  std::string units;
  if (manager) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    fs::path unitDir = fs::path(runtime) / "systemd/user";
    fs::create_directories(unitDir);
    std::string generate = "XDG_CONFIG_HOME=" + (dir / "config").string() + " XDG_CONFIG_DIRS=" +
                           (dir / "empty").string() +
                           " /usr/lib/systemd/user-generators/systemd-xdg-autostart-generator " +
                           unitDir.string() + " " + unitDir.string() + " " + unitDir.string();
    (void)!std::system(generate.c_str());
    (void)!std::system(("systemctl --user set-environment VORL_STAMP_FILE=" + stamps.string() +
                 " && systemctl --user daemon-reload").c_str());
    for (int i = 1; i <= kPrograms; ++i) {
      char unit[40];
      std::snprintf(unit, sizeof unit, " app-e%02d@autostart.service", i);
      units += unit;
    }
  }

  std::map<std::string, std::vector<double>> first, last;
  for (int round = 0; round < rounds; ++round) {
    auto note = [&](const std::string& name, std::pair<double, double> r) {
      if (r.first < 0) {
        std::fprintf(stderr, "%s: not all programs started in round %d\n", name.c_str(), round);
        return;
      }
      first[name].push_back(r.first);
      last[name].push_back(r.second);
    };
    note("floor", Run({FLOOR_PROGRAM}, env, stamps));
    note("vorlboot", Run({VORL_BOOT_BINARY}, env, stamps));
    for (const std::string& other : others) note(other, Run({other}, env, stamps));
    note("dex -a", Run({"dex", "-a"}, env, stamps));
    if (manager) {
      note("systemctl --user start", Run({"sh", "-c", "exec systemctl --user start" + units}, env, stamps));
    }
  }

  std::printf("| starter | first program (ms) | last program (ms) |\n|---|---|---|\n");
  for (const auto& [name, values] : first) {
    std::printf("| %s | %.1f | %.1f |\n", name.c_str(), Median(values), Median(last[name]));
  }
  // Each round's own ratio: the rounds see the machine's load alike.
  for (const auto& [name, values] : first) {
    if (name == "floor" || name == "dex -a" || values.size() != first["floor"].size()) continue;
    std::vector<double> ratios;
    for (std::size_t i = 0; i < values.size(); ++i) ratios.push_back(values[i] / first["floor"][i]);
    std::printf("first program, %s / the floor: median of the rounds' ratios %.2f [%.2f-%.2f]\n", name.c_str(),
                Median(ratios), *std::min_element(ratios.begin(), ratios.end()),
                *std::max_element(ratios.begin(), ratios.end()));
  }
  if (first.count("dex -a") && first.count("vorlboot")) {
    std::printf("\nfirst program, vorlboot / dex -a: %.2f (goal: at most 1.2)\n",
                Median(first["vorlboot"]) / Median(first["dex -a"]));
  }
  if (last.count("systemctl --user start") && last.count("vorlboot")) {
    std::printf("last program, vorlboot / the user manager's units: %.2f (goal: at most 1.2)\n",
                Median(last["vorlboot"]) / Median(last["systemctl --user start"]));
  }
  fs::remove_all(dir);
  return 0;
}
