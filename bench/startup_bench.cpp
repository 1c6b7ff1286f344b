// Time from exec to the first mapped window, under an Xvfb of its own:
// vorlboot beside a minimal Qt Widgets window (and yad where installed),
// interleaved, in a plain environment and with XDG_CURRENT_DESKTOP=GNOME.
// Also the peak and private dirty memory of each once its window is up.
//   bench_startup [RUNS [OTHER_VORLBOOT...]]: other builds of vorlboot (an
//   older tree's, say) run beside, in the same rounds.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

// One program to time. Its name is both the table's label and part of the key its samples are
// stored under, so two candidates with the same name would be pooled into one median.
struct Candidate {
  std::string name;
  // The first element goes to execvp: a bare name such as yad is looked up in PATH, the stripped
  // copies are run by their path.
  std::vector<std::string> argv;
};

struct Sample {
  double ms;
  double peakMb;
  double privateMb;
};

// Adds up the number after `field` on each line that begins with it; atol skips the blanks and
// stops at the unit, so "VmHWM:   51200 kB" gives 51200, which the caller turns into 50.0 MB. A
// file that cannot be opened gives 0.
long ReadKb(const std::string& file, const std::string& field) {
  std::ifstream in(file);
  std::string line;
  long total = 0;
  while (std::getline(in, line)) {
    if (line.rfind(field, 0) == 0) total += std::atol(line.c_str() + field.size());
  }
  return total;
}

// Returns the display as ":N", the number being what Xvfb itself picked and wrote to the pipe, or
// an empty string on failure. The caller owns `pid` and has to end and reap it.
std::string StartXvfb(pid_t& pid) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  pid = fork();
  if (pid == 0) {
    close(fds[0]);
    std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
           "tcp", static_cast<char*>(nullptr));
    _exit(127);
  }
  // With the parent's write end closed, an Xvfb that dies early ends the read below with end of
  // file instead of leaving it blocked.
  close(fds[1]);
  std::string number;
  char c;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  return number.empty() ? std::string() : ":" + number;
}

// Runs the candidate once and kills it; false if no window was mapped. `conn` must already be
// selecting substructure events on the root, and one program runs at a time, since any MapNotify
// counts as this one's.
bool Measure(xcb_connection_t* conn, const Candidate& candidate,
             const std::vector<std::string>& env, Sample& sample) {
  // Taken before the fork, so the fork is part of the time.
  auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    // putenv keeps the pointer, not a copy; the child's strings stay alive until the exec replaces
    // it.
    for (const auto& e : env) putenv(const_cast<char*>(e.c_str()));
    int devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, 2);
    std::vector<char*> argv;
    for (const auto& a : candidate.argv) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  bool mapped = false;
  pollfd p{xcb_get_file_descriptor(conn), POLLIN, 0};
  while (!mapped) {
    // Emptied before each poll, because xcb may already hold events it has read, and these no
    // longer make the descriptor readable.
    while (xcb_generic_event_t* event = xcb_poll_for_event(conn)) {
      // The top bit only marks events sent by another client, so it is masked off.
      if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) mapped = true;
      free(event);
    }
    // The 10 s limit is for silence: each batch of events starts it again.
    if (mapped || poll(&p, 1, 10000) <= 0) break;
  }
  auto end = std::chrono::steady_clock::now();
  // The end is already taken, so this pause for the memory to settle is not in the time.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  std::string proc = "/proc/" + std::to_string(pid);
  sample.ms = std::chrono::duration<double, std::milli>(end - start).count();
  // Both files have to be read before the kill, as an ended process no longer shows its memory
  // there.
  sample.peakMb = ReadKb(proc + "/status", "VmHWM:") / 1024.0;
  sample.privateMb = ReadKb(proc + "/smaps_rollup", "Private_Dirty:") / 1024.0;
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  while (xcb_generic_event_t* event = xcb_poll_for_event(conn)) free(event);
  return mapped;
}

// A stripped copy of `binary` in `folder`; empty when strip fails.
std::string Stripped(const std::string& binary, const std::filesystem::path& folder) {
  const std::string copy = (folder / std::filesystem::path(binary).filename()).string();
  const std::string command = "strip -o '" + copy + "' '" + binary + "'";
  return std::system(command.c_str()) == 0 ? copy : std::string();
}

// A stripped copy of the chooser `binary` in `folder`, with the window's
// program it runs in its place where its build has one beside it.
std::string StrippedChooser(const std::string& binary, const std::filesystem::path& folder) {
  const std::filesystem::path window = std::filesystem::path(binary).parent_path() / "vorlboot-chooser";
  if (std::filesystem::exists(window) && Stripped(window.string(), folder).empty()) return {};
  return Stripped(binary, folder);
}

// With an even count this is the upper of the two middle values: 10, 20, 30, 40 gives 30.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int runs = argc > 1 ? std::atoi(argv[1]) : 15;
  pid_t xvfb = -1;
  std::string display = StartXvfb(xvfb);
  if (display.empty()) {
    std::fprintf(stderr, "Xvfb did not start\n");
    return 1;
  }
  setenv("DISPLAY", display.c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("QT_QPA_PLATFORM");

  // A profile that only counts down, so that nothing is started.
  auto config = std::filesystem::temp_directory_path() / ("vorl-bench-startup-" + std::to_string(getpid()));
  std::filesystem::create_directories(config);
  std::ofstream(config / "VORL.INI") << "[Options]\nCountdown=600\nDefault=Office\n"
                                        "[Configurations]\n1=Games\n2=Office\n3=Network\n";
  // Written a while ago, as at a real login: a profile changed in the last
  // seconds is read anew at every look.
  timespec old[2] = {{time(nullptr) - 60, 0}, {time(nullptr) - 60, 0}};
  utimensat(AT_FDCWD, (config / "VORL.INI").c_str(), old, 0);
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  setenv("XDG_CONFIG_DIRS", (config / "none").c_str(), 1);

  // Stripped, as the package installs them: the build's debug information
  // alone makes an exec about half a millisecond slower.
  const std::string vorlboot = StrippedChooser(VORL_BOOT_BINARY, config);
  const std::string minimalWindow = Stripped(MINIMAL_QT_WINDOW, config);
  if (vorlboot.empty() || minimalWindow.empty()) {
    std::fprintf(stderr, "strip failed\n");
    return 1;
  }
  std::vector<Candidate> candidates = {{"vorlboot", {vorlboot}},
                                       {"minimal Qt window", {minimalWindow}},
                                       {"minimal Qt window with text", {minimalWindow, "--text"}},
                                       {"chooser-like Qt window", {minimalWindow, "--chooser"}},
                                       {"chooser-like Qt window, designed fonts", {minimalWindow, "--chooser", "--designed-fonts"}}};
  for (int i = 2; i < argc; ++i) {
    const std::filesystem::path other = std::filesystem::absolute(argv[i]);
    const std::filesystem::path folder = config / ("other-" + std::to_string(i));
    std::filesystem::create_directories(folder);
    const std::string copy = StrippedChooser(other.string(), folder);
    if (copy.empty()) {
      std::fprintf(stderr, "strip failed: %s\n", argv[i]);
      return 1;
    }
    candidates.push_back({"vorlboot " + other.string(), {copy}});
  }
  if (system("command -v yad >/dev/null 2>&1") == 0) {
    candidates.push_back({"yad --list", {"yad", "--list", "--timeout=10", "--column=x", "a", "b"}});
  }

  xcb_connection_t* conn = xcb_connect(display.c_str(), nullptr);
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(conn)).data;
  uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(conn, screen->root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(conn);

  const std::vector<std::pair<std::string, std::vector<std::string>>> environments = {
      {"plain", {"XDG_CURRENT_DESKTOP="}}, {"XDG_CURRENT_DESKTOP=GNOME", {"XDG_CURRENT_DESKTOP=GNOME"}}};
  std::printf("%d runs each, interleaved, median; display %s\n\n", runs, display.c_str());
  std::printf("| environment | program | exec to mapped window (ms) | ratio to minimal Qt | ratio to chooser-like | ratio to chooser-like, designed fonts | peak RSS (MB) | private dirty (MB) |\n");
  std::printf("|---|---|---|---|---|---|---|---|\n");
  // Every round runs each program in each environment, so that a slow
  // stretch of the machine falls on all of them alike.
  std::map<std::pair<std::string, std::string>, std::vector<Sample>> samples;
  for (int run = 0; run < runs; ++run) {
    for (const auto& [envName, env] : environments) {
      for (const auto& c : candidates) {
        Sample s{};
        if (Measure(conn, c, env, s)) samples[{envName, c.name}].push_back(s);
      }
    }
  }
  for (const auto& [envName, env] : environments) {
    auto medianOf = [&](const std::string& name, double Sample::*field) {
      std::vector<double> v;
      for (const auto& s : samples[{envName, name}]) v.push_back(s.*field);
      return Median(v);
    };
    double minimal = medianOf("minimal Qt window", &Sample::ms);
    double chooserLike = medianOf("chooser-like Qt window", &Sample::ms);
    double designed = medianOf("chooser-like Qt window, designed fonts", &Sample::ms);
    for (const auto& c : candidates) {
      double ms = medianOf(c.name, &Sample::ms);
      std::printf("| %s | %s | %.1f | %.2f | %.2f | %.2f | %.1f | %.1f |\n", envName.c_str(), c.name.c_str(), ms,
                  minimal > 0 ? ms / minimal : 0, chooserLike > 0 ? ms / chooserLike : 0,
                  designed > 0 ? ms / designed : 0, medianOf(c.name, &Sample::peakMb),
                  medianOf(c.name, &Sample::privateMb));
    }
  }
  xcb_disconnect(conn);
  kill(xvfb, SIGTERM);
  waitpid(xvfb, nullptr, 0);
  std::filesystem::remove_all(config);
  return 0;
}
