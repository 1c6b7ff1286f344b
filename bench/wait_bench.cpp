// From the moment an entry's condition comes true to the start of that
// entry's program: after=tray (the X system tray selection, and the
// StatusNotifier watcher where there is a session bus), after=network (a
// default route added in the chooser's own network namespace; needs root)
// and after=window (the window of the program before it, under openbox).
// Each condition comes 150-650 ms after the chooser says it waits, so it
// falls anywhere between two looks of a chooser that looks. Then how often a
// chooser waiting for a tray that never comes wakes (its threads' context
// switches), and its CPU time.
// Each given chooser in turn, round by round; medians and quartiles.
//   wait_bench [ROUNDS] [VORLBOOT...]   (default: the one built beside it)
#include <fcntl.h>
#include <gio/gio.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/session/session_bus.h"
#include "support/process.h"
#include "support/window_manager.h"
#include "support/xvfb.h"

namespace fs = std::filesystem;

namespace {

long long NowNs() {
  timespec now {};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::string FileText(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The stamp `name` wrote, or -1.
long long StampOf(const fs::path& file, const std::string& name) {
  std::ifstream in(file);
  std::string n;
  long long ns;
  while (in >> n >> ns) {
    if (n == name) return ns;
  }
  return -1;
}

template <typename F>
bool Within(int ms, F done) {
  for (int i = 0; i < ms / 2; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return done();
}

// As a program of the profile: maps a window after a while and stamps the
// moment the window manager has it mapped; stays until ended.
int ShowWindowAndStamp() {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) return 1;
  std::mt19937 random(static_cast<unsigned>(getpid()));
  std::this_thread::sleep_for(std::chrono::milliseconds(150 + random() % 500));
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  xcb_window_t w = xcb_generate_id(c);
  const std::uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 10, 10, 200, 100, 1, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    screen->root_visual, XCB_CW_EVENT_MASK, &events);
  const std::uint32_t pid = static_cast<std::uint32_t>(getpid());
  auto* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 11, "_NET_WM_PID"), nullptr);
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom->atom, XCB_ATOM_CARDINAL, 32, 1, &pid);
  free(atom);
  xcb_map_window(c, w);
  xcb_flush(c);
  while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
    const bool mapped = (e->response_type & 0x7f) == XCB_MAP_NOTIFY;
    free(e);
    if (!mapped) continue;
    const long long at = NowNs();
    std::ofstream(std::getenv("VORL_STAMP_FILE"), std::ios::app) << "mapped " << at << "\n";
    std::ofstream(std::getenv("VORL_WINDOW_PID_FILE")) << getpid() << "\n";
  }
  return 0;
}

// CPU time in ms and context switches of all of `pid`'s threads.
std::pair<double, long> Usage(pid_t pid) {
  double cpu = 0;
  long switches = 0;
  const fs::path tasks = "/proc/" + std::to_string(pid) + "/task";
  std::error_code ignored;
  for (const auto& task : fs::directory_iterator(tasks, ignored)) {
    std::string stat = FileText(task.path() / "stat");
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
      if (i == 14) utime = std::atol(field.c_str());
      if (i == 15) stime = std::atol(field.c_str());
    }
    cpu += (utime + stime) * 1000.0 / sysconf(_SC_CLK_TCK);
    std::istringstream status(FileText(task.path() / "status"));
    std::string line;
    while (std::getline(status, line)) {
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0) {
        switches += std::atol(line.substr(line.find(':') + 1).c_str());
      }
    }
  }
  return {cpu, switches};
}

struct Quartiles {
  double low, median, high;
};

Quartiles Of(std::vector<double> v) {
  if (v.empty()) return {0, 0, 0};
  std::sort(v.begin(), v.end());
  return {v[v.size() / 4], v[v.size() / 2], v[(v.size() * 3) / 4]};
}

class Conditions {
 public:
  explicit Conditions(const std::string& display) {
    x_ = xcb_connect(display.c_str(), nullptr);
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x_)).data;
    owner_ = xcb_generate_id(x_);
    xcb_create_window(x_, XCB_COPY_FROM_PARENT, owner_, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    auto* atom = xcb_intern_atom_reply(x_, xcb_intern_atom(x_, 0, 19, "_NET_SYSTEM_TRAY_S0"), nullptr);
    selection_ = atom->atom;
    free(atom);
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) bus_ = vorl::SharedSessionBus();
  }
  bool HasBus() const { return bus_ != nullptr; }

  void SystemTray(bool owned) {
    xcb_set_selection_owner(x_, owned ? owner_ : static_cast<xcb_window_t>(XCB_WINDOW_NONE), selection_, XCB_CURRENT_TIME);
    free(xcb_get_selection_owner_reply(x_, xcb_get_selection_owner(x_, selection_), nullptr));
  }
  void Watcher(bool owned) {
    GVariant* reply = g_dbus_connection_call_sync(
        bus_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        owned ? "RequestName" : "ReleaseName",
        owned ? g_variant_new("(su)", "org.kde.StatusNotifierWatcher", 4u)
              : g_variant_new("(s)", "org.kde.StatusNotifierWatcher"),
        nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
    if (reply) g_variant_unref(reply);
  }

 private:
  xcb_connection_t* x_;
  xcb_window_t owner_;
  xcb_atom_t selection_;
  GDBusConnection* bus_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--window") == 0) return ShowWindowAndStamp();
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
  std::vector<std::string> choosers;
  for (int i = 2; i < argc; ++i) choosers.push_back(fs::absolute(argv[i]).string());
  if (choosers.empty()) choosers.push_back(VORL_BOOT_BINARY);
  const std::string self = fs::canonical("/proc/self/exe").string();

  fs::path dir = fs::temp_directory_path() / ("vorl-wait-bench-" + std::to_string(getpid()));
  fs::create_directories(dir / "config");
  fs::create_directories(dir / "empty");
  const fs::path stamps = dir / "stamps", errors = dir / "errors", windowPid = dir / "window.pid";

  vorl::test::Xvfb xvfb;
  if (!xvfb.ok()) {
    std::fprintf(stderr, "no Xvfb\n");
    return 1;
  }
  vorl::test::WindowManager openbox(xvfb.display());
  Conditions conditions(xvfb.display());
  // The choosers and what they start inherit these.
  for (const auto& [name, value] : std::vector<std::pair<const char*, std::string>>{
           {"DISPLAY", xvfb.display()}, {"XDG_CONFIG_HOME", (dir / "config").string()},
           {"XDG_CONFIG_DIRS", (dir / "empty").string()}, {"VORL_STAMP_FILE", stamps.string()},
           {"VORL_WINDOW_PID_FILE", windowPid.string()}, {"XDG_CURRENT_DESKTOP", ""},
           {"XDG_SESSION_TYPE", "x11"}}) {
    setenv(name, value.c_str(), 1);
  }
  // VORL_BENCH_COUNTDOWN=1: the chooser's window is up first, and it waits in Qt's event loop.
  const char* countdownWanted = std::getenv("VORL_BENCH_COUNTDOWN");
  const int countdown = countdownWanted ? std::atoi(countdownWanted) : 0;
  auto profile = [&](const std::string& entries) {
    std::ofstream(dir / "config/VORL.INI") << "[Options]\nCountdown=" << countdown
                                           << "\nDefault=C\n[Configurations]\n1=C\n[C]\n" << entries;
  };
  const std::string started = "b=B,\"" STAMP_PROGRAM " b\"";
  std::mt19937 random(1);

  std::vector<std::string> kinds = {"tray (system tray)", "window"};
  if (conditions.HasBus()) kinds.insert(kinds.begin() + 1, "tray (StatusNotifier watcher)");
  if (geteuid() == 0) kinds.push_back("network (route)");

  // kind -> chooser -> ms from the condition to the start
  std::map<std::string, std::map<std::string, std::vector<double>>> latency;
  for (int round = 0; round < rounds; ++round) {
    for (const std::string& kind : kinds) {
      for (const std::string& binary : choosers) {
        fs::remove(stamps);
        fs::remove(windowPid);
        const bool window = kind == "window", network = kind.rfind("network", 0) == 0;
        profile(window ? "a=A,\"" + self + " --window\"\n" + started + " after=window\n"
                       : started + (network ? " after=network\n" : " after=tray\n"));
        std::vector<std::string> command{binary};
        if (network) command = {"unshare", "-n", "--", binary};
        // What the last one said must not be read as this one's.
        fs::remove(errors);
        const pid_t chooser = vorl::test::StartProgram(command, errors);
        long long condition = -1;
        FILE* ip = nullptr;
        if (window) {
          Within(10000, [&] { return (condition = StampOf(stamps, "mapped")) > 0; });
        } else if (Within(10000, [&] { return FileText(errors).find("waiting for=") != std::string::npos; })) {
          // Never the bench's own namespace: only the chooser's, once it has its own.
          if (network && fs::read_symlink("/proc/self/ns/net") ==
                             fs::read_symlink("/proc/" + std::to_string(chooser) + "/ns/net")) {
            std::fprintf(stderr, "the chooser has no network namespace of its own\n");
            return 1;
          }
          if (network) {
            ip = popen(("nsenter -t " + std::to_string(chooser) + " -n ip -batch -").c_str(), "w");
            std::fputs("link add v0 type veth peer name v1\nlink set v0 up\nlink set v1 up\n"
                       "addr add 10.200.0.2/24 dev v0\n", ip);
            std::fflush(ip);
          }
          std::this_thread::sleep_for(std::chrono::milliseconds(150 + random() % 500));
          if (network) {
            std::fputs("route add default via 10.200.0.1 dev v0\n", ip);
            std::fflush(ip);
          } else if (kind == "tray (system tray)") {
            conditions.SystemTray(true);
          } else {
            conditions.Watcher(true);
          }
          condition = NowNs();
        }
        long long start = -1;
        Within(10000, [&] { return (start = StampOf(stamps, "b")) > 0; });
        if (condition > 0 && start > 0) {
          latency[kind][binary].push_back((start - condition) / 1e6);
        } else {
          std::fprintf(stderr, "%s, %s: no start in round %d\n%s", kind.c_str(), binary.c_str(), round,
                       FileText(errors).c_str());
        }
        vorl::test::WaitForEnd(chooser, std::chrono::seconds(5));
        if (ip) pclose(ip);
        if (kind == "tray (system tray)") conditions.SystemTray(false);
        if (kind == "tray (StatusNotifier watcher)") conditions.Watcher(false);
        std::ifstream pidFile(windowPid);
        pid_t shown = 0;
        if (pidFile >> shown && shown > 0) kill(shown, SIGTERM);  // the chooser's child, not ours
      }
    }
  }

  std::printf("| condition | chooser | from the condition to the start, ms: median [quartiles] |\n|---|---|---|\n");
  for (const auto& [kind, byChooser] : latency) {
    for (const auto& [binary, values] : byChooser) {
      Quartiles q = Of(values);
      std::printf("| %s | %s | %.1f [%.1f-%.1f] (%zu) |\n", kind.c_str(), binary.c_str(), q.median, q.low, q.high,
                  values.size());
    }
  }

  // Waiting for a tray that never comes, 10 s each: the CPU time is counted in the kernel's ticks.
  std::printf("\n| chooser | wake-ups a second | CPU ms a second |\n|---|---|---|\n");
  for (const std::string& binary : choosers) {
    profile(started + " after=tray timeout=30\n");
    fs::remove(errors);
    const pid_t chooser = vorl::test::StartProgram({binary}, errors);
    Within(10000, [&] { return FileText(errors).find("waiting for=") != std::string::npos; });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    auto [cpu0, switches0] = Usage(chooser);
    std::this_thread::sleep_for(std::chrono::seconds(10));
    auto [cpu1, switches1] = Usage(chooser);
    std::printf("| %s | %.1f | %.1f |\n", binary.c_str(), (switches1 - switches0) / 10.0, (cpu1 - cpu0) / 10.0);
    kill(chooser, SIGTERM);
    vorl::test::WaitForEnd(chooser, std::chrono::seconds(3));
  }
  fs::remove_all(dir);
  return 0;
}
