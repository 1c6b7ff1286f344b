// vorlcheck's report over fixture profiles: each case's whole report and
// exit status. VORL_UPDATE_EXPECTED=1 writes the reports instead.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gio/gio.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "check/profile_report.h"
#include "support/eventually.h"
#include "support/process.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "support/window_manager.h"
#include "support/xvfb.h"
#include "xcb/x_connection.h"

namespace vorl {
namespace {

// Runs CheckProfile and checks its text and exit status. The Reports cases compare whole reports
// with the files in expected, once WithoutCheckDir has replaced the paths that differ between
// machines; the Report tests write small profiles of their own and look for single lines. The
// fixtures are read from one copy, which CheckDir makes during static initialisation: kSourceDir
// has to stay above kAssociationsRead, because such constants are initialised in the order they
// stand. Environment variables are state the tests share, so a new test has to set or unset what
// its lines depend on.
const std::filesystem::path kSourceDir = VORL_CHECK_DIR;

// The fixtures with the modes a careful user's files have, whatever the
// checkout's umask: the report warns of files and folders others can write.
std::filesystem::path CheckDir() {
  // Both are function-local statics: the first call makes the copy, later calls return the same
  // path, and the folder object lives on beside the path that leads into it.
  static test::TempDir copy;
  static const std::filesystem::path dir = [] {
    namespace fs = std::filesystem;
    fs::path to = copy.path() / "check";
    fs::copy(kSourceDir, to, fs::copy_options::recursive);
    // The iterator below yields what is inside the folder but not the folder itself, so its mode
    // is set here.
    fs::permissions(to, fs::perms(0755));
    for (const auto& entry : fs::recursive_directory_iterator(to)) {
      // Folders need the execute bit to be entered. Among the files only the .sh ones get it,
      // whatever the checkout gave the others.
      const bool runs = entry.is_directory() || entry.path().extension() == ".sh";
      fs::permissions(entry.path(), fs::perms(runs ? 0755 : 0644));
    }
    return to;
  }();
  return dir;
}

// GIO reads the desktop associations once per process: this program's are
// the fixtures', set and read before the first test.
const bool kAssociationsRead = [] {
  setenv("XDG_DATA_HOME", (CheckDir() / "data").c_str(), 1);
  setenv("XDG_DATA_DIRS", "/usr/share", 1);
  setenv("XDG_CONFIG_HOME", (CheckDir() / "config").c_str(), 1);
  // Only the side effect of this lookup counts: it makes GIO load the associations while the
  // variables above are in place. The answer may be null; otherwise it is a reference that has to
  // be released.
  GAppInfo* app = g_app_info_get_default_for_type("text/plain", FALSE);
  if (app) g_object_unref(app);
  return true;
}();

struct ReportCase {
  // Serves as the gtest case name and as the expected file's name, so it keeps to letters, digits
  // and underscores, the characters gtest allows: no_section goes with cases/no-section.ini.
  const char* name;
  const char* profile;  // as given on the command line; "" for the lookup
  // In these tests 2 goes with a profile that cannot be found or read, and 3 with warnings that
  // come without a box.
  int exitStatus;
};
void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

class Reports : public testing::TestWithParam<ReportCase> {
 protected:
  std::filesystem::path dir_;
  void SetUp() override {
    dir_ = CheckDir();
    // The cases name their profiles relative to the fixture folder, as in cases/basic.ini. A
    // failure here keeps the test body from running.
    ASSERT_EQ(chdir(dir_.c_str()), 0);
    setenv("PATH", "/usr/bin:/bin", 1);
    setenv("XDG_DATA_HOME", (dir_ / "data").c_str(), 1);
    setenv("XDG_DATA_DIRS", "/usr/share", 1);
    setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
    // A folder that does not exist, so that the lookup_none case, which passes no profile, finds
    // nothing in the system-wide places either.
    setenv("XDG_CONFIG_DIRS", (dir_ / "no-such-dir").c_str(), 1);
    // An X11 session without a desktop named, and no session bus.
    setenv("XDG_SESSION_TYPE", "x11", 1);
    unsetenv("XDG_CURRENT_DESKTOP");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("DISPLAY");
    // /dev/null is no folder, so no socket can exist below it and connecting fails at once. Merely
    // unsetting the variable would let GLib look for the user's running bus by other ways.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null/no-session-bus", 1);
  }
};

// Puts placeholders where the copy's path and the example profile's path stand, so that one
// expected file fits every machine. Each search starts again from the beginning and ends when
// nothing is found; a searched path must therefore not be empty, nor occur in its own placeholder.
std::string WithoutCheckDir(std::string text) {
  const std::string dir = CheckDir().string();
  for (std::size_t at; (at = text.find(dir)) != std::string::npos;) text.replace(at, dir.size(), "<check>");
  const std::string example = kExampleProfile;
  for (std::size_t at; (at = text.find(example)) != std::string::npos;) text.replace(at, example.size(), "<example>");
  return text;
}

TEST_P(Reports, TellWhatTheChooserWouldDo) {
  const ReportCase& c = GetParam();
  ProfileReport report = CheckProfile(c.profile);
  std::string text = WithoutCheckDir(report.text);
  // The expected files are taken from the source tree, not from the copy, so an update lands in
  // the checkout.
  auto expectedFile = kSourceDir / "expected" / (std::string(c.name) + ".txt");
  // Any value switches this on, even an empty one, since only the pointer is tested. The
  // comparison below then reads the file just written, while the exit status is still held against
  // the table.
  if (getenv("VORL_UPDATE_EXPECTED")) {
    std::filesystem::create_directories(expectedFile.parent_path());
    std::ofstream(expectedFile, std::ios::binary) << text;
  }
  EXPECT_EQ(text, test::ReadFile(expectedFile));
  EXPECT_EQ(report.exitStatus, c.exitStatus);
}

INSTANTIATE_TEST_SUITE_P(Cases, Reports, testing::Values(
    ReportCase{"basic", "cases/basic.ini", 0},
    ReportCase{"warnings", "cases/warnings.ini", 1},
    ReportCase{"range", "cases/range.ini", 1},
    ReportCase{"documents", "cases/documents.ini", 1},
    ReportCase{"options", "cases/options.ini", 3},
    ReportCase{"mistakes", "cases/mistakes.ini", 1},
    ReportCase{"empty", "cases/empty.ini", 3},
    ReportCase{"no_section", "cases/no-section.ini", 3},
    ReportCase{"first_mistakes", "cases/first-mistakes.ini", 3},
    ReportCase{"unreadable", "cases/no-such-profile.ini", 2},
    ReportCase{"lookup_none", "", 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The report of `profile` as an ordinary user: root reads and enters
// everything, so as root the check runs in a child that has given that up.
std::string ReportAsUser(const std::string& profile) {
  if (getuid() != 0) return CheckProfile(profile).text;
  int fds[2];
  if (pipe(fds) != 0) return "no pipe";
  pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    // The group goes first: once the user id is given up, the process may no longer change its
    // group. If either call fails the child leaves without writing, and the parent returns an
    // empty text that matches no expected report.
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(1);
    std::string text = CheckProfile(profile).text;
    (void)!write(fds[1], text.data(), text.size());
    // Ends the child without running the exit handlers and static destructors it inherited from
    // the test program.
    _exit(0);
  }
  // The read loop ends only when every write end of the pipe is closed. With the parent's own
  // still open it would wait for ever after the child had gone.
  close(fds[1]);
  std::string text;
  char buf[4096];
  // The pipe is emptied before the child is waited for: a report larger than the pipe's buffer
  // would otherwise leave the child stuck in write and the parent stuck in waitpid.
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
  close(fds[0]);
  waitpid(child, nullptr, 0);
  return text;
}

// The profile examples of a document: the README's indented blocks and the
// man page's unfilled ones, each holding a section.
std::vector<std::string> ProfileExamples(const std::filesystem::path& file) {
  std::vector<std::string> examples;
  std::istringstream text(test::ReadFile(file));
  const bool manPage = file.extension() != ".md";
  std::string block;
  bool inBlock = false;
  auto finish = [&] {
    // A section counts only where the bracket begins a line, either the block's first or a later
    // one. The block is cleared in both cases, so that a passage without a section does not run
    // into the next example.
    if (block.find("\n[") != std::string::npos || block.rfind("[", 0) == 0) examples.push_back(block);
    block.clear();
  };
  for (std::string line; std::getline(text, line);) {
    if (manPage) {
      if (line == ".nf") { inBlock = true; continue; }
      if (line == ".fi") { inBlock = false; finish(); continue; }
      if (inBlock) block += line + "\n";
    } else if (line.rfind("    ", 0) == 0) {
      // The four columns of Markdown indentation are taken off, since the profile is to be read as
      // a user would have it: "    [Options]" becomes "[Options]".
      block += line.substr(4) + "\n";
    } else if (!line.empty()) {
      finish();
    } else {
      // An empty line may lie inside an example, so it is kept and does not end the block. One
      // before the example is kept too: the block is then "\n[Options]\n", which the first search
      // in finish still recognises.
      block += "\n";
    }
  }
  // A document can end inside an indented block, with no further line of text to close it. After a
  // man page's last .fi the block is empty and nothing is added.
  finish();
  return examples;
}

// Copied as it stands, every example reads as it says: no value the chooser
// would take otherwise than written.
TEST(Report, EveryProfileExampleOfTheDocumentsReadsAsWritten) {
  const std::filesystem::path root = kSourceDir.parent_path().parent_path();
  // Counts the examples over all four documents together. Without it, a change of markup that hid
  // the examples from ProfileExamples would leave the loops empty and the test passing.
  int seen = 0;
  for (const char* document : {"README.md", "docs/VORL.INI.5", "docs/vorlboot.1", "docs/vorlcheck.1"}) {
    for (const std::string& example : ProfileExamples(root / document)) {
      ++seen;
      test::TempDir dir;
      auto profile = dir.Write("VORL.INI", example);
      const std::string text = CheckProfile(profile.string()).text;
      for (const char* misread : {"is not a number", "is no option", "is out of range", "cannot be read",
                                  "a comment stands", "not UTF-8"}) {
        EXPECT_EQ(text.find(misread), std::string::npos) << document << ":\n" << example << "\n" << text;
      }
    }
  }
  EXPECT_GE(seen, 4);
}

TEST(Report, NamesWhyAProfileCannotBeRead) {
  test::TempDir dir;
  // The child that gives up root has to get through this folder. If it could not, the cases below
  // would be refused here and not at the place they are about.
  std::filesystem::permissions(dir.path(), std::filesystem::perms(0755));
  // The target is relative to the link's own folder, so following "loop" leads to "loop/VORL.INI",
  // which needs "loop" again, until the system gives up.
  std::filesystem::create_symlink("loop/VORL.INI", dir.path() / "loop");
  auto hidden = dir.Write("closed/VORL.INI", "[Options]\n");
  chmod(hidden.parent_path().c_str(), 0700);
  auto unreadable = dir.Write("open/VORL.INI", "[Options]\n");
  // For another user this folder can be entered and only the file is closed, so the refusal falls
  // on the file. The case above is the other way round: there the folder already stops the way.
  chmod(unreadable.parent_path().c_str(), 0755);
  chmod(unreadable.c_str(), 0600);
  struct Case {
    std::filesystem::path profile;
    const char* why;
  };
  for (const Case& c : {Case{dir.path() / "loop/VORL.INI", "a symbolic link that loops"},
                        Case{hidden, "in a folder you may not enter"},
                        Case{unreadable, "a file you may not read"}}) {
    EXPECT_EQ(ReportAsUser(c.profile.string()), "Cannot read " + c.profile.string() + ": " + c.why + ".\n");
  }
}

TEST(Report, TellsWhatRememberLastKeepsAndWhichRowItHighlights) {
  test::TempDir dir;
  auto path = dir.Write("VORL.INI", "[Options]\nDefault=A\nRememberLast=1\n[Configurations]\n1=A\n2=B\n[A]\n[B]\n");
  const std::string state = (dir.path() / "state").string();
  setenv("XDG_STATE_HOME", state.c_str(), 1);
  struct Case {
    const char* kept;  // nullptr: no file
    // Each line has to occur somewhere in the report; their order is not checked.
    std::vector<std::string> lines;
  };
  // With Default=A, a kept "B" wins and highlights row 2. "Gone" names no configuration, so the
  // report says so and row 1 stands. Without a file Default decides as well, and the report says
  // that nothing usable is kept.
  for (const Case& c : {
           Case{"B\n", {"RememberLast: yes, kept in " + state + "/vorlboot/last: \"B\"\n", "  2. B   <- highlighted\n",
                        "Selected at start: B (the last choice)\n"}},
           Case{"Gone\n", {"RememberLast: yes, kept in " + state + "/vorlboot/last: \"Gone\"\n",
                           "The kept choice \"Gone\" is no row now: Default stands.\n", "  1. A   <- highlighted\n",
                           "Selected at start: A\n"}},
           Case{nullptr, {"RememberLast: yes, kept in " + state + "/vorlboot/last: nothing usable kept yet\n",
                          "  1. A   <- highlighted\n"}}}) {
    // Starts each case without the file of the one before, which the nullptr case depends on.
    std::filesystem::remove_all(state);
    if (c.kept) dir.Write("state/vorlboot/last", c.kept);
    std::string text = CheckProfile(path.string()).text;
    for (const std::string& line : c.lines) EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
  unsetenv("XDG_STATE_HOME");
}

// The way the mouse setting would take here, in the desktop's words, and
// what is done instead where that way cannot be taken.
TEST(Report, NamesTheMouseRouteOfThisSession) {
  test::TempDir dir;
  auto path = dir.Write("VORL.INI", "[Options]\n");
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null/no-session-bus", 1);
  setenv("XDG_SESSION_TYPE", "x11", 1);
  struct Case {
    const char* desktop;  // nullptr: unset
    const char* swaysock;
    std::string line;
  };
  // The Xfce line shows the fallback, because the bus address above leads nowhere. The last case
  // names no desktop at all: SWAYSOCK alone brings up sway's line.
  for (const Case& c : {
           Case{"XFCE", nullptr,
                "Mouse setting here: Xfce's mouse setting (xfconf pointers), but no xfconfd answers on the session "
                "bus: the X server's pointer map (buttons 1 and 3)\n"},
           Case{"MATE", nullptr, "Mouse setting here: MATE's mouse setting (org.mate.peripherals-mouse left-handed)\n"},
           Case{"LXQt", nullptr,
                "Mouse setting here: LXQt's mouse setting (session.conf [Mouse] left_handed, applied at LXQt's next "
                "start) and the X server's pointer map now\n"},
           Case{nullptr, "/run/user/1000/sway-ipc.sock",
                "Mouse setting here: sway's IPC (input type:pointer left_handed)\n"}}) {
    // A null value has to unset the variable, or the case before would still speak through it:
    // LXQt would remain the desktop in the sway case.
    if (c.desktop) setenv("XDG_CURRENT_DESKTOP", c.desktop, 1); else unsetenv("XDG_CURRENT_DESKTOP");
    if (c.swaysock) setenv("SWAYSOCK", c.swaysock, 1); else unsetenv("SWAYSOCK");
    std::string text = CheckProfile(path.string()).text;
    EXPECT_NE(text.find(c.line), std::string::npos) << c.line << text;
  }
  unsetenv("XDG_CURRENT_DESKTOP");
  unsetenv("SWAYSOCK");
}

// On X11 minimising is the window manager's: on a real X server with none,
// with i3 (its scratchpad, through its IPC) and with openbox, the report
// says which.
TEST(Report, SaysWhetherTheXWindowManagerCanMinimise) {
  test::TempDir dir;
  auto path = dir.Write("VORL.INI", "[Options]\nStartMinimized=1\nDefault=A\n[Configurations]\n1=A\n"
                                    "[A]\nx=X,\"/bin/true\" workspace=3\n");
  dir.Write("i3.conf", "font pango:monospace 8\n");
  test::Xvfb server;
  ASSERT_TRUE(server.ok());
  const std::string& display = server.display();
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null/no-session-bus", 1);
  setenv("XDG_SESSION_TYPE", "x11", 1);
  setenv("DISPLAY", display.c_str(), 1);
  unsetenv("XDG_CURRENT_DESKTOP");
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SWAYSOCK");
  // Makes a new report on each call, so it sees whichever window manager runs at that moment, and
  // cuts out the one line without its newline. If the line is missing the whole report is
  // returned, so that the failed comparison shows it.
  auto said = [&] {
    const std::string text = CheckProfile(path.string()).text;
    const std::size_t at = text.find("StartMinimized: ");
    return at == std::string::npos ? text : text.substr(at, text.find('\n', at) - at);
  };
  EXPECT_EQ(said(), "StartMinimized: no: no window manager runs on the X display " + display +
                        ", and without one no window can be minimised");
  EXPECT_NE(CheckProfile(path.string()).text.find("on workspace 3 (ignored here: no window manager runs on the X display " +
                                                  display + ", and without one there are no workspaces)"),
            std::string::npos);
  {
    pid_t i3 = test::StartProgram({"i3", "-c", (dir.path() / "i3.conf").string()}, dir.path() / "i3.log");
    XConnection x(display.c_str());
    // i3 starts on its own time. Once the socket's path stands on the root window its IPC can be
    // found, and a report made earlier might still see no window manager.
    ASSERT_TRUE(test::Eventually([&] { return !x.Text(x.root(), x.Atom("I3_SOCKET_PATH")).empty(); }, 10000));
    // Through its IPC, as on sway; the socket found on the root window.
    EXPECT_EQ(said(), "StartMinimized: yes: on i3 the first window of each program goes to the scratchpad (i3's "
                      "minimised state; scratchpad show brings it back)");
    EXPECT_NE(CheckProfile(path.string()).text.find("on workspace 3 (on i3, through its IPC: the program's first new "
                                                    "window)"),
              std::string::npos);
    // An X display takes one window manager at a time, so i3 has to be gone before openbox is
    // started on the same server.
    kill(i3, SIGTERM);
    test::WaitForEnd(i3);
  }
  test::WindowManager openbox(display);
  ASSERT_TRUE(openbox.ok());
  EXPECT_EQ(said(), "StartMinimized: yes (the first window of each program, on the X display " + display + ")");
  unsetenv("DISPLAY");
  unsetenv("XDG_SESSION_TYPE");
}

// On a Wayland desktop that places no native window for us (labwc,
// Hyprland, ...), both lines name the compositor's own rules; sway, which
// does it, and GNOME, whose extension is named instead, do not.
TEST(Report, NamesTheCompositorsOwnRulesWhereNativeWindowsAreNotPlaced) {
  test::TempDir dir;
  auto path = dir.Write("VORL.INI", "[Options]\nStartMinimized=1\nDefault=A\n[Configurations]\n1=A\n"
                                    "[A]\nx=X,\"/bin/true\" workspace=3\n");
  test::ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", std::string("unix:path=/dev/null/no-session-bus"));
  test::ScopedEnv kind("XDG_SESSION_TYPE", std::string("wayland"));
  test::ScopedEnv wayland("WAYLAND_DISPLAY", std::string("wayland-vorl-none"));
  test::ScopedEnv display("DISPLAY", std::nullopt);
  // The hint ends the StartMinimized line but stands inside the brackets of the workspace line, so
  // each search below adds its own ending.
  const std::string rules = "; for native programs, write a rule in the compositor's own settings, matched by the "
                            "program's app id (for instance Hyprland's windowrulev2, labwc's windowRules in rc.xml, "
                            "Wayfire's window-rules)";
  struct Case {
    const char* desktop;
    const char* swaySocket;
    // Whether the hint must be there. The searches are compared with this flag, so the same three
    // checks prove its presence for labwc and Hyprland and its absence for sway.
    bool hinted;
  } cases[] = {{"labwc:wlroots", nullptr, true}, {"Hyprland", nullptr, true}, {"sway", "/nonexistent/sway.sock", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.desktop);
    test::ScopedEnv desktop("XDG_CURRENT_DESKTOP", std::string(c.desktop));
    test::ScopedEnv sway("SWAYSOCK", c.swaySocket ? std::optional<std::string>(c.swaySocket) : std::nullopt);
    const std::string text = CheckProfile(path.string()).text;
    EXPECT_EQ(text.find("StartMinimized: yes, but no program is started minimised here: there is no X display, and "
                        "native Wayland programs are left as they are" + rules + "\n") != std::string::npos,
              c.hinted)
        << text;
    EXPECT_EQ(text.find("on workspace 3 (ignored here: there is no X display" + rules + ")") != std::string::npos,
              c.hinted)
        << text;
    // Looks for a piece of the hint alone, so that under sway it would be noticed in any other
    // line too.
    EXPECT_EQ(text.find("Hyprland's windowrulev2") != std::string::npos, c.hinted) << text;
  }
}

TEST(Report, ShowsEachEntrysConditionsWhetherTheyHoldNowAndNamesThoseItCannotRead) {
  test::TempDir dir;
  auto path = dir.Write("VORL.INI",
                        "[Options]\nDefault=C\n[Configurations]\n1=C\n[C]\n"
                        "x=X,\"/bin/true\" desktop=XFCE session=x11\n"
                        "g=G,\"/no/such/program\" desktop=GNOME;KDE\n"
                        "b=B,\"/bin/true\" hours=25-1 power=battery hours=7-7\n");
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null/no-session-bus", 1);
  setenv("XDG_SESSION_TYPE", "x11", 1);
  setenv("XDG_CURRENT_DESKTOP", "XFCE", 1);
  ProfileReport report = CheckProfile(path.string());
  unsetenv("XDG_CURRENT_DESKTOP");
  // A text that runs over several lines matches only if those lines follow each other directly,
  // which ties the conditions to their entry. Entry "b" gives three complaints, so a value that
  // cannot be read does not keep the later ones from being looked at.
  for (const char* line : {
           "  x: /bin/true\n    conditions: desktop=XFCE holds (XDG_CURRENT_DESKTOP is XFCE); session=x11 holds "
           "(the session is x11)\n    runs /bin/true, no arguments\n",
           // Passed over here: its missing program shows no box.
           "  g: /no/such/program\n    conditions: desktop=GNOME;KDE does not hold (XDG_CURRENT_DESKTOP is XFCE)\n"
           "    passed over here and now: desktop=GNOME;KDE does not hold\n",
           "entry \"b\" of \"C\": the value of \"hours=25-1\" cannot be read",
           "entry \"b\" of \"C\": the value of \"power=battery\" cannot be read",
           "entry \"b\" of \"C\": \"hours=7-7\" is an empty span of hours: the entry never starts"}) {
    EXPECT_NE(report.text.find(line), std::string::npos) << line << report.text;
  }
  // Warnings, and no box.
  EXPECT_EQ(report.exitStatus, 3) << report.text;
}

TEST(Report, WarnsOfAProfileThatOthersCanWrite) {
  test::TempDir dir;
  auto path = dir.Write("VORL.INI", "[Options]\nDefault=A\n[Configurations]\n1=A\n[A]\n");
  // Set by chmod because the umask may take the write bits from a newly made file. The report is
  // to show these very digits, 666.
  chmod(path.c_str(), 0666);
  ProfileReport report = CheckProfile(path.string());
  EXPECT_NE(report.text.find("the profile can be written by other users (mode 666)"), std::string::npos)
      << report.text;
  EXPECT_EQ(report.exitStatus, 3);
}

TEST(Report, AProfileOverTheLimitIsUnreadableAndSaysWhy) {
  test::TempDir dir;
  auto path = dir.Write("VORL.INI", "[Options]\n");
  // Makes the file 100 GiB long, far over the 64 MiB limit. The shift is done in off_t, since 100
  // << 30 does not fit into an int.
  ASSERT_EQ(truncate(path.c_str(), off_t{100} << 30), 0);  // sparse: nothing is written
  ProfileReport report = CheckProfile(path.string());
  EXPECT_EQ(report.text, "Cannot read " + path.string() + ": larger than 64 MiB, the most a profile may be.\n");
  EXPECT_EQ(report.exitStatus, 2);
}

// What the chooser reads of a profile without a word: key lists cut at 8192
// bytes, values cut at 255, and a profile in other users' hands.
TEST(Report, WarnsOfWhatTheChooserSilentlyLeavesOut) {
  test::TempDir dir;
  std::string profile = "[Options]\nDefault=C0000\n[Configurations]\n";
  // A key such as configuration0000 has 17 characters and takes 18 bytes with its terminator. 455
  // of them fill 8190 of the 8192 bytes, so numbers 0 to 454 are read and configuration0455 is the
  // first left out.
  for (int i = 0; i < 1000; ++i) {
    char key[32];
    std::snprintf(key, sizeof key, "configuration%04d", i);
    // "configuration" has 13 letters, so key + 13 points at the four digits, and configuration0001
    // names the section C0001.
    profile += std::string(key) + "=C" + std::string(key + 13) + "\n";
  }
  // The value is 314 bytes long: 3 for L,\" without the backslash, 9 for /bin/true, 1 for the
  // space, 300 for the x's and 1 for the closing quote.
  profile += "[C0000]\nlong=L,\"/bin/true " + std::string(300, 'x') + "\"\n";
  // The key "long" takes 5 bytes of the list and each of these keys 10. The remaining 8187 bytes
  // hold 818 of them, entry1000 to entry1817; with "long" that makes 819 of 901, and entry1818 is
  // the first left out.
  for (int i = 0; i < 900; ++i) profile += "entry" + std::to_string(1000 + i) + "=E,\"/bin/true\"\n";
  profile += "[C0001]\ne=E,\"vorl-viewer.desktop\"\n";
  auto path = dir.Write("home/VORL.INI", profile);
  chmod(path.parent_path().c_str(), 0777);
  std::string text = CheckProfile(path.string()).text;
  for (const std::string& expected : {
           std::string("the configurations do not all fit into the 8192-byte key list: 455 of 1000 are read; "
                       "the first left out is \"configuration0455\""),
           std::string("the entries of \"C0000\" do not all fit into the 8192-byte key list: 819 of 901 are read; "
                       "the first left out is \"entry1818\""),
           std::string("entry \"long\" of \"C0000\" is 314 bytes long and is cut to 255"),
           std::string("the profile's folder " + path.parent_path().string() + " can be written by other users (mode 777)")}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text.substr(0, 2000);
  }
  EXPECT_EQ(text.find(", with:\n"), std::string::npos);
  // Giving a file to another user needs root, so an ordinary user's run leaves this part out.
  if (getuid() == 0) {
    ASSERT_EQ(chown(path.c_str(), 12345, 12345), 0);
    text = CheckProfile(path.string()).text;
    EXPECT_NE(text.find("the profile belongs to another user (uid 12345)"), std::string::npos);
  }
}

TEST(Report, FindsTheProfileTheChooserWouldReadAndSaysWhereItLooked) {
  test::TempDir dir;
  dir.Write("etc/VORL.INI", "[Options]\nCountdown=3\n");
  // The first place looked in has no profile and the second has one, so the report must list both
  // in that order and go on with the second.
  setenv("XDG_CONFIG_HOME", (dir.path() / "home").c_str(), 1);
  setenv("XDG_CONFIG_DIRS", (dir.path() / "etc").c_str(), 1);
  ProfileReport report = CheckProfile("");
  std::string home = (dir.path() / "home/VORL.INI").string(), etc = (dir.path() / "etc/VORL.INI").string();
  // Only the beginning of the report is compared. Countdown: 3 shows that the values come from the
  // very file named as read.
  EXPECT_EQ(report.text.rfind("Looked for the profile in:\n  " + home + " (not there)\n  " + etc +
                                  " (read)\nProfile: " + etc + "\nCountdown: 3\n", 0), 0u)
      << report.text;
}

TEST(Report, LeavesTheProfileAsItWas) {
  test::TempDir dir;
  auto path = dir.Write("VORL.INI", "[Options]\nDefault=A\n[Configurations]\n1=A\n[A]\nx=X,\"/bin/true\"\n");
  struct stat before {}, after {};
  stat(path.c_str(), &before);
  std::string bytes = test::ReadFile(path);
  CheckProfile(path.string());
  stat(path.c_str(), &after);
  // The bytes alone would not show a file rewritten with the same content; the modification time,
  // compared to the nanosecond, does.
  EXPECT_EQ(test::ReadFile(path), bytes);
  EXPECT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec);
  EXPECT_EQ(before.st_mtim.tv_sec, after.st_mtim.tv_sec);
}

// A left-handed user's desktop, and a profile that never says SwapMouse:
// every start would set the buttons right-handed, and the report says so for
// each configuration a start can choose; not where the key is written, nor
// for a right-handed desktop.
TEST(Report, WarnsALeftHandedDesktopOfAConfigurationWithoutSwapMouse) {
  test::Xvfb server;
  ASSERT_TRUE(server.ok());
  test::ScopedEnv display("DISPLAY", server.display());
  test::ScopedEnv desktop("XDG_CURRENT_DESKTOP", std::nullopt), wayland("WAYLAND_DISPLAY", std::nullopt);
  test::ScopedEnv kind("XDG_SESSION_TYPE", std::string("x11"));
  test::TempDir dir;
  const auto path = dir.Write("VORL.INI", "[Options]\nDefault=A\n[Configurations]\n1=A\n2=B\n[A]\nSwapMouse=1\n[B]\n");
  const std::string warning = "the mouse is set left-handed here now, but \"B\" has no SwapMouse key";
  // Sets the pointer map of the test's own X server, not that of the user's display. "3 2 1"
  // exchanges the first and third buttons, which is left-handed; "1 2 3" is the plain order.
  auto hand = [&](const char* map) {
    return test::RunTool({"xmodmap", "-display", server.display(), "-e", std::string("pointer = ") + map});
  };
  ASSERT_EQ(hand("3 2 1"), 0);
  std::string text = CheckProfile(path.string()).text;
  EXPECT_NE(text.find(warning + ": starting it sets the buttons right-handed; add SwapMouse=1 to [B]"), std::string::npos)
      << text;
  EXPECT_EQ(text.find("but \"A\" has no SwapMouse"), std::string::npos) << text;
  ASSERT_EQ(hand("1 2 3"), 0);
  text = CheckProfile(path.string()).text;
  // Searches for the shared beginning of the warning only, so it would be noticed whatever advice
  // followed it.
  EXPECT_EQ(text.find(warning), std::string::npos) << text;
}

}  // namespace
}  // namespace vorl
