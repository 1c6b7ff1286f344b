// The real chooser on a display of its own, in the session variables that
// display managers set: entries that do not belong to this desktop, kind
// of session or machine are passed over, what does belong really starts in
// order, and vorlcheck --plan writes the chooser's own record.
#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <algorithm>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "check/start_plan.h"
#include "platform_api/start_event.h"
#include "support/chooser_desktop.h"
#include "support/desktop_session.h"
#include "support/eventually.h"
#include "support/recorder_log.h"
#include "support/window_manager.h"

namespace vorl {
namespace {

// One login's variables and the first arguments of the programs that must start in it, in order.
struct Session {
  const char* name;
  const char* currentDesktop;  // null: unset
  const char* sessionType;
  std::vector<std::string> started;
};
// googletest finds this by its name and prints the case's name in place of the struct's bytes.
void PrintTo(const Session& s, std::ostream* os) { *os << s.name; }

class SessionConditions : public test::ChooserDesktopTest, public testing::WithParamInterface<Session> {
 protected:
  void SetUp() override {
    ChooserDesktopTest::SetUp();
    const Session& s = GetParam();
    if (s.currentDesktop) {
      setenv("XDG_CURRENT_DESKTOP", s.currentDesktop, 1);
    } else {
      unsetenv("XDG_CURRENT_DESKTOP");
    }
    setenv("XDG_SESSION_TYPE", s.sessionType, 1);
    // A Wayland display left from the tester's own session would otherwise reach the chooser.
    unsetenv("WAYLAND_DISPLAY");
  }
  void TearDown() override {
    unsetenv("XDG_CURRENT_DESKTOP");
    unsetenv("XDG_SESSION_TYPE");
  }
};

// The record's lines, without what only a run can know.
std::vector<std::string> RecordLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  const std::string prefix = "vorlboot: ";
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(prefix, 0) != 0) continue;
    // A line with nothing left once the run's own fields are gone is dropped, so the plan needs no
    // counterpart for it.
    std::string kept = WithoutRunOnlyFields(line.substr(prefix.size()));
    if (!kept.empty()) lines.push_back(prefix + kept);
  }
  return lines;
}

// Each entry but the optional one carries one condition and names itself in its argument, so the
// list of started arguments shows which conditions held.
TEST_P(SessionConditions, WhatDoesNotBelongIsPassedOverAndThePlanSaysSo) {
  struct utsname machine {};
  ASSERT_EQ(uname(&machine), 0);
  const std::string r = test::RecorderPath();
  // Entry o would wait for a tray and then its delay of 600 if its host were not judged first, and
  // the chooser would miss the 30 seconds allowed below. Entry h lists the real host name beside
  // another to show that one match is enough.
  dir_.Write("config/VORL.INI",
             "[Options]\nCountdown=0\nDefault=C\nCommon=T\n[Configurations]\n1=C\n"
             "[C]\n"
             "x=X,\"" + r + " xfce\" desktop=XFCE;LXQt\n"
             "g=G,\"" + r + " gnome\" desktop=GNOME\n"
             "n=N,\"" + r + " not-gnome\" not-desktop=GNOME\n"
             "s=S,\"" + r + " x11\" session=x11\n"
             "w=W,\"" + r + " wayland\" session=wayland\n"
             "h=H,\"" + r + " this-machine\" host=" + machine.nodename + ";other\n"
             "o=O,\"" + r + " other-machine\" host=no-such-machine after=tray delay=600\n"
             "a=A,\"" + r + " all-day\" hours=0-24\n"
             // Not installed here: passed over before its waits too.
             "m=M,\"/nonexistent/vorl-missing\" optional after=tray delay=600\n"
             "[T]\nt=T,\"" + r + " common\" not-desktop=XFCE\n");
  const auto errors = dir_.path() / "errors.txt";
  EXPECT_EQ(test::WaitForEnd(test::StartChooser(errors), std::chrono::seconds(30)), 0);
  // The program started last may not have written its record when the chooser ends.
  EXPECT_EQ(test::FirstArguments(test::WaitForStartRecords(dir_.path() / "record.txt", GetParam().started.size(),
                                                           std::chrono::seconds(5))),
            GetParam().started);

  const std::string record = test::ReadFile(errors);
  EXPECT_NE(record.find("passed-over entry=\"o\" configuration=\"C\" condition=\"host=no-such-machine\""),
            std::string::npos) << record;
  EXPECT_NE(record.find("passed-over entry=\"m\" configuration=\"C\" optional program=\"/nonexistent/vorl-missing\" result=3"),
            std::string::npos) << record;
  // Neither o nor m may have begun its wait, though both ask for the tray.
  EXPECT_EQ(record.find("waiting"), std::string::npos) << record;
  const auto planned = dir_.path() / "plan.txt";
  const std::string vorlcheck = std::filesystem::path(VORL_BOOT_BINARY).parent_path() / "vorlcheck";
  // The paths go in as $0 and $1, so the shell does not split or expand them.
  ASSERT_EQ(test::RunTool({"sh", "-c", "exec \"$0\" --plan > \"$1\"", vorlcheck, planned.string()}), 0);
  EXPECT_EQ(RecordLines(test::ReadFile(planned)), RecordLines(record));
}

// Under XFCE x and n pass, g and the common t do not. "ubuntu:GNOME" is a list in which GNOME
// alone satisfies g and rules out n. With no desktop set, desktop= conditions fail and
// not-desktop= ones hold; the tty type still counts as x11, since s starts and w does not.
INSTANTIATE_TEST_SUITE_P(DisplayManagers, SessionConditions, testing::Values(
    Session{"LightDmXfce", "XFCE", "x11", {"xfce", "not-gnome", "x11", "this-machine", "all-day"}},
    Session{"GdmUbuntuOnXorg", "ubuntu:GNOME", "x11", {"gnome", "x11", "this-machine", "all-day", "common"}},
    Session{"StartxFromAConsole", nullptr, "tty", {"not-gnome", "x11", "this-machine", "all-day", "common"}}),
    [](const auto& info) { return std::string(info.param.name); });

// power=ac as the machine's own power supplies say, read where the kernel
// keeps them: a stand-in folder mounted over /sys/class/power_supply in a
// mount namespace of the chooser's and vorlcheck's own.
struct Power {
  const char* name;
  const char* acOnline;
  bool started;
  const char* reportSays;
};
void PrintTo(const Power& p, std::ostream* os) { *os << p.name; }

class MachinePower : public test::ChooserDesktopTest, public testing::WithParamInterface<Power> {
 protected:
  // The program, run where the machine has a battery and an AC supply online or not.
  std::vector<std::string> OnThisMachine(std::vector<std::string> program) const {
    const std::string supplies = "/sys/class/power_supply";
    std::vector<std::string> argv{
        "unshare", "-m", "--", "sh", "-ec",
        "mount -t tmpfs none \"$0\"; cd \"$0\"; mkdir BAT0 AC\n"
        "echo Battery > BAT0/type; echo System > BAT0/scope; echo Discharging > BAT0/status; echo 1 > BAT0/present\n"
        "echo Mains > AC/type; echo \"$1\" > AC/online; cd /; shift; exec \"$@\"",
        supplies, GetParam().acOnline};
    argv.insert(argv.end(), program.begin(), program.end());
    return argv;
  }
};

TEST_P(MachinePower, MainsOnlyEntriesStartOnMainsPowerAlone) {
  const std::string r = test::RecorderPath();
  dir_.Write("config/VORL.INI",
             "[Options]\nCountdown=0\nDefault=C\n[Configurations]\n1=C\n[C]\n"
             "b=B,\"" + r + " backup\" power=ac\n"
             "c=C,\"" + r + " clock\"\n");
  const auto errors = dir_.path() / "errors.txt";
  EXPECT_EQ(test::WaitForEnd(test::StartProgram(OnThisMachine({VORL_BOOT_BINARY}), errors), std::chrono::seconds(30)), 0);
  const std::vector<std::string> started =
      GetParam().started ? std::vector<std::string>{"backup", "clock"} : std::vector<std::string>{"clock"};
  EXPECT_EQ(test::FirstArguments(test::WaitForStartRecords(dir_.path() / "record.txt", started.size(),
                                                           std::chrono::seconds(5))),
            started);
  const std::string record = test::ReadFile(errors);
  EXPECT_EQ(record.find("passed-over entry=\"b\" configuration=\"C\" condition=\"power=ac\"") != std::string::npos,
            !GetParam().started) << record;

  const std::string vorlcheck = std::filesystem::path(VORL_BOOT_BINARY).parent_path() / "vorlcheck";
  const auto report = dir_.path() / "report.txt";
  const auto planned = dir_.path() / "plan.txt";
  ASSERT_EQ(test::RunTool(OnThisMachine({"sh", "-c", "LANG=C \"$0\" > \"$1\"; exec \"$0\" --plan > \"$2\"",
                                         vorlcheck, report.string(), planned.string()})), 0);
  EXPECT_NE(test::ReadFile(report).find(GetParam().reportSays), std::string::npos) << test::ReadFile(report);
  EXPECT_EQ(RecordLines(test::ReadFile(planned)), RecordLines(record));
}

INSTANTIATE_TEST_SUITE_P(Laptop, MachinePower, testing::Values(
    Power{"OnBattery", "0", false, "(on battery)"},
    Power{"OnMains", "1", true, "power=ac holds (on mains power)"}),
    [](const auto& info) { return std::string(info.param.name); });

// The plan's events are the start sequence's, one per record line it yields,
// each naming its entry, configuration, program and result as fields.
TEST(PlanEvents, EachNamesWhatItIsAbout) {
  test::TempDir dir;
  const auto profile = dir.Write("VORL.INI",
                                 "[Options]\nCountdown=0\nDefault=C\n[Configurations]\n1=C\n[C]\n"
                                 "n=N,\"/bin/true\" host=no-such-machine\n"
                                 "m=M,\"/nonexistent/vorl-missing\"\n"
                                 "t=T,\"/bin/true\" delay=2\n");
  const StartPlan plan = PlanStart(profile.string());
  std::vector<std::string> whats;
  for (const StartEvent& e : plan.events) whats.push_back(e.what());
  EXPECT_EQ(whats, (std::vector<std::string>{"start", "passed-over", "refused", "delayed", "started", "mouse"}));
  ASSERT_EQ(plan.events.size(), 6u);
  EXPECT_EQ(plan.events[1].Value("entry"), "n");
  EXPECT_EQ(plan.events[1].Value("configuration"), "C");
  EXPECT_EQ(plan.events[1].Value("condition"), "host=no-such-machine");
  EXPECT_EQ(plan.events[2].Value("program"), "/nonexistent/vorl-missing");
  EXPECT_EQ(plan.events[2].Value("result"), "3");
  EXPECT_EQ(plan.events[4].Value("program"), "/bin/true");
  // The record's lines are the events' own rendering.
  std::string rendered;
  for (const StartEvent& e : plan.events) {
    const std::string line = WithoutRunOnlyFields(RecordLine(e));
    if (!line.empty()) rendered += "vorlboot: " + line + "\n";
  }
  EXPECT_EQ(rendered, plan.lines);
}

// One profile, three machines: vorlcheck --plan run here, told another
// machine's desktops, session kind, name, time of day and power, writes the
// record the chooser writes there. "There" is made for real: the session's
// variables, a machine name of its own (a UTS namespace), the time of day
// (libfaketime) and its power supplies mounted over /sys/class/power_supply.
struct Machine {
  const char* name;
  const char* desktop;
  const char* sessionType;
  const char* host;
  const char* at;  // HH:MM
  const char* power;
  std::vector<std::string> started;
};
void PrintTo(const Machine& m, std::ostream* os) { *os << m.name; }

class PlanElsewhere : public test::ChooserDesktopTest, public testing::WithParamInterface<Machine> {};

TEST_P(PlanElsewhere, ThePlanForAnotherMachineIsTheRecordOfItsStart) {
  const Machine& m = GetParam();
  if (std::string_view(VORL_FAKETIME_LIBRARY).empty()) GTEST_SKIP() << "no other clock in this build";
  // The programs started keep this machine's clock: libfaketime is for the chooser alone (a program built
  // with AddressSanitizer hangs under it).
  const std::string r = "/usr/bin/env -u LD_PRELOAD -u FAKETIME " + test::RecorderPath();
  dir_.Write("config/VORL.INI",
             "[Options]\nCountdown=0\nDefault=Work\n[Configurations]\n1=Work\n[Work]\nSwapMouse=1\n"
             "panel=Panel,\"" + r + " panel\" desktop=XFCE\n"
             "clock=Clock,\"" + r + " clock\" desktop=gnome session=wayland\n"
             "sync=Sync,\"" + r + " sync\" power=ac hours=7-19\n"
             "mail=Mail,\"" + r + " mail\" host=desk;laptop\n"
             "x=X,\"" + r + " x11\" session=x11\n");
  const std::string there =
      std::string("mount -t tmpfs none /sys/class/power_supply; cd /sys/class/power_supply; mkdir BAT0 AC; "
                  "echo Battery > BAT0/type; echo System > BAT0/scope; echo Mains > AC/type; echo ") +
      (std::string(m.power) == "ac" ? "1" : "0") + " > AC/online; cd /; hostname " + m.host + "; exec \"$@\"";
  const std::string today = "@2027-01-02 " + std::string(m.at) + ":00";
  const auto errors = dir_.path() / "errors.txt";
  EXPECT_EQ(test::WaitForEnd(test::StartProgram({"unshare", "-m", "-u", "--", "sh", "-ec", there, "there", "env",
                                                 std::string("XDG_CURRENT_DESKTOP=") + m.desktop,
                                                 std::string("XDG_SESSION_TYPE=") + m.sessionType,
                                                 std::string("LD_PRELOAD=") + VORL_FAKETIME_LIBRARY,
                                                 "FAKETIME=" + today, "FAKETIME_DONT_FAKE_MONOTONIC=1",
                                                 VORL_BOOT_BINARY},
                                                errors),
                             std::chrono::seconds(30)),
            0);
  EXPECT_EQ(test::FirstArguments(test::WaitForStartRecords(dir_.path() / "record.txt", m.started.size(),
                                                           std::chrono::seconds(5))),
            m.started);
  const std::string record = test::ReadFile(errors);

  // Here: another desktop, another kind of session, this machine's name, time and power.
  setenv("XDG_CURRENT_DESKTOP", "Openbox", 1);
  setenv("XDG_SESSION_TYPE", std::string(m.sessionType) == "x11" ? "wayland" : "x11", 1);
  const auto planned = dir_.path() / "plan.txt";
  const std::string vorlcheck = std::filesystem::path(VORL_BOOT_BINARY).parent_path() / "vorlcheck";
  ASSERT_EQ(test::RunTool({"sh", "-c", "exec \"$0\" \"$@\" > " + planned.string(), vorlcheck, "--plan", "--desktop",
                           m.desktop, std::string("--session=") + m.sessionType, "--host", m.host, "--at", m.at,
                           "--power", m.power}),
            0);
  unsetenv("XDG_CURRENT_DESKTOP");
  unsetenv("XDG_SESSION_TYPE");
  EXPECT_EQ(RecordLines(test::ReadFile(planned)), RecordLines(record)) << record;
}

TEST(MachineOptions, AValueThatCannotBeReadEndsWithTheUsageAndStatusTwo) {
  test::TempDir dir;
  const auto profile = dir.Write("VORL.INI", "[Options]\nCountdown=0\n");
  const std::string vorlcheck = std::filesystem::path(VORL_BOOT_BINARY).parent_path() / "vorlcheck";
  struct Case { std::vector<std::string> words; int status; };
  for (const Case& c : {Case{{"--session", "tty"}, 2}, Case{{"--at", "25:00"}, 2}, Case{{"--at", "9:5"}, 2},
                        Case{{"--power", "mains"}, 2}, Case{{"--desktop", ":"}, 2}, Case{{"--host", ""}, 2},
                        // The report warns of no rows and no Default: 3.
                        Case{{"--at=7:05", "--power=battery", "--plan"}, 0}, Case{{"--desktop", "KDE", "--host", "x"}, 3}}) {
    std::vector<std::string> argv{"sh", "-c", "LANG=C exec \"$0\" \"$@\" >/dev/null 2>&1", vorlcheck};
    argv.insert(argv.end(), c.words.begin(), c.words.end());
    argv.push_back(profile.string());
    EXPECT_EQ(test::RunTool(argv), c.status) << c.words.front();
  }
}

INSTANTIATE_TEST_SUITE_P(OneProfile, PlanElsewhere, testing::Values(
    Machine{"DeskOnXfce", "XFCE", "x11", "desk", "09:15", "ac", {"panel", "sync", "mail", "x11"}},
    Machine{"LaptopOnGnomeOnBattery", "ubuntu:GNOME", "wayland", "laptop.example.org", "08:30", "battery",
            {"clock", "mail"}},
    Machine{"BuildMachineAtNight", "LXQt", "x11", "build1", "23:00", "ac", {"x11"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Programs that cannot run: a script whose interpreter is gone and a program
// whose loader is, optional or not. The chooser shows a box for each (Return
// answers it); the plan names each result as the record does.
class PlanOfWhatCannotRun : public test::ChooserDesktopTest {};

TEST_F(PlanOfWhatCannotRun, ThePlanNamesTheResultTheStartGets) {
  const auto script = dir_.Write("no-interpreter.sh", "#!/nonexistent/interpreter\necho hi\n");
  std::string elf = test::ReadFile("/bin/true");
  const std::string loader = "/lib64/ld-linux-x86-64.so.2";
  const std::size_t at = elf.find(loader);
  ASSERT_NE(at, std::string::npos) << "/bin/true names no x86-64 loader";
  elf.replace(at, loader.size(), "/lib64/ld-vorl-none-64.so.2");
  const auto noLoader = dir_.Write("no-loader", elf);
  for (const auto& program : {script, noLoader}) std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  const std::string r = test::RecorderPath();
  dir_.Write("config/VORL.INI",
             "[Options]\nCountdown=0\nDefault=C\n[Configurations]\n1=C\n[C]\n"
             "a=A,\"" + r + " a\"\n"
             "s=S,\"" + script.string() + "\"\n"
             "o=O,\"" + script.string() + "\" optional\n"
             "l=L,\"" + noLoader.string() + " -x\"\n"
             "b=B,\"" + r + " b\" after=window\n");
  const auto planned = dir_.path() / "plan.txt";
  const std::string vorlcheck = std::filesystem::path(VORL_BOOT_BINARY).parent_path() / "vorlcheck";
  ASSERT_EQ(test::RunTool({"sh", "-c", "exec \"$0\" --plan > \"$1\"", vorlcheck, planned.string()}), 0);
  const auto errors = dir_.path() / "errors.txt";
  pid_t chooser = test::StartChooser(errors);
  test::X11Look look(server_.display());
  // The window manager gives each box the focus; Return presses its OK. Asked
  // again while a box stands, since the focus may not have come yet.
  int pressed = 0;
  ASSERT_TRUE(test::Eventually([&] {
    if (test::Ended(chooser)) return true;
    if (look.Find("Error") != 0) {
      test::RunTool({"xdotool", "key", "Return"});
      ++pressed;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }, 60000));
  EXPECT_GE(pressed, 3) << "a box for each";
  EXPECT_EQ(test::WaitForEnd(chooser, std::chrono::seconds(30)), 0);
  const std::string record = test::ReadFile(errors);
  for (const std::string& refused : {"refused program=\"" + script.string() + "\" result=20",
                                     "refused program=\"" + noLoader.string() + "\" result=20"}) {
    EXPECT_NE(record.find(refused), std::string::npos) << record;
  }
  EXPECT_EQ(RecordLines(test::ReadFile(planned)), RecordLines(record));
}

// Whether started programs get a unit of their own: the report says what the
// start then does, with no bus, a bus that never answers, and a bus without a
// user manager (the one with a manager is the systemd session's test).
struct Bus {
  const char* name;
  const char* reportSays;
};
void PrintTo(const Bus& b, std::ostream* os) { *os << b.name; }

class UnitsHere : public test::ChooserDesktopTest, public testing::WithParamInterface<Bus> {
 protected:
  void TearDown() override { unsetenv("DBUS_SESSION_BUS_ADDRESS"); }
};

TEST_P(UnitsHere, TheReportSaysWhatTheStartDoes) {
  std::optional<test::PrivateSessionBus> bus;
  std::optional<test::SilentSocket> silent;
  const std::string kind = GetParam().name;
  if (kind == "NoBus") setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
  if (kind == "SilentBus") {
    silent.emplace((dir_.path() / "silent").string());
    ASSERT_TRUE(silent->ok());
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (dir_.path() / "silent").string()).c_str(), 1);
  }
  if (kind == "BusWithoutManager") {
    bus.emplace(dir_);
    ASSERT_TRUE(bus->ok());
  }
  const std::string r = test::RecorderPath();
  dir_.Write("config/VORL.INI", "[Options]\nCountdown=0\nDefault=C\n[Configurations]\n1=C\n[C]\na=A,\"" + r + " a\"\n");
  const auto report = dir_.path() / "report.txt";
  const std::string vorlcheck = std::filesystem::path(VORL_BOOT_BINARY).parent_path() / "vorlcheck";
  test::RunTool({"sh", "-c", "exec \"$0\" > \"$1\"", vorlcheck, report.string()});
  EXPECT_NE(test::ReadFile(report).find(std::string("Started programs here: ") + GetParam().reportSays + "\n"),
            std::string::npos) << test::ReadFile(report);
  const auto errors = dir_.path() / "errors.txt";
  EXPECT_EQ(test::WaitForEnd(test::StartChooser(errors), std::chrono::seconds(30)), 0);
  const std::string record = test::ReadFile(errors);
  EXPECT_NE(record.find("started program=\"" + r + "\""), std::string::npos) << record;
  EXPECT_NE(record.find(" unit=none"), std::string::npos) << record;
}

INSTANTIATE_TEST_SUITE_P(Buses, UnitsHere, testing::Values(
    Bus{"NoBus", "no unit of their own (no session bus answers)"},
    Bus{"SilentBus", "no unit of their own (no session bus answers)"},
    Bus{"BusWithoutManager", "no unit of their own (no systemd user manager on the session bus)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Profiles made from the words of a profile at random, with a seed of their
// own each: vorlcheck --plan, run before the chooser, writes the record the
// chooser then writes, line for line.
class PlanCorpus : public test::ChooserDesktopTest {};

// mt19937 gives the same numbers on every standard library, and the plain remainder keeps it so
// where a distribution might not: a seed names one profile.
std::string GeneratedProfile(unsigned seed, const std::string& recorder) {
  std::mt19937 random(seed);
  auto pick = [&](std::initializer_list<const char*> words) { return *(words.begin() + random() % words.size()); };
  const int configurations = 1 + static_cast<int>(random() % 3);
  std::string text = "[Options]\nCountdown=0\n";
  // C1 and C2 may be missing, as there are one to three configurations, and Gone is in none of
  // them: the default may thus name nothing.
  text += std::string("Default=") + pick({"C0", "C1", "C2", "Gone"}) + "\n";
  text += std::string("Common=") + pick({"NONE", "T", "Missing"}) + "\n";
  text += std::string("StartMinimized=") + pick({"0", "1"}) + "\n[Configurations]\n";
  for (int c = 0; c < configurations; ++c) text += std::to_string(c + 1) + "=C" + std::to_string(c) + "\n";
  auto entries = [&](const std::string& section) {
    text += "[" + section + "]\n";
    text += std::string("SwapMouse=") + pick({"0", "1", "x"}) + "\n";
    const int count = static_cast<int>(random() % 5);
    for (int e = 0; e < count; ++e) {
      const std::string key = section + "e" + std::to_string(e);
      text += key + "=" + key + ",";
      if (random() % 4 == 0) {
        // optional matters here: a missing program without it brings up an error box, which would
        // hold the chooser.
        text += "\"/nonexistent/vorl-" + key + "\" optional";
      } else {
        text += "\"" + recorder + " " + key + "\"";
      }
      // Two of the twelve words are empty, so about one entry in six has no further option.
      text += pick({"", "", " normal", " minimized", " workspace=2", " desktop=XFCE", " not-desktop=XFCE",
                    " host=no-such-machine", " hours=0-24", " session=x11", " session=wayland", " delay=0"});
      text += "\n";
    }
  };
  for (int c = 0; c < configurations; ++c) entries("C" + std::to_string(c));
  // Written whatever Common says, so the section is there when T was picked and stands unnamed
  // when NONE or Missing was.
  entries("T");
  return text;
}

// A count's start writes the chosen configuration's lines, then the mouse's, then Common's: nothing of an
// entry between the mouse line and the Common line, or after the mouse where there is no Common.
testing::AssertionResult InTheCountsOrder(const std::vector<std::string>& lines) {
  auto at = [&](const char* event) {
    return std::find_if(lines.begin(), lines.end(),
                        [&](const std::string& line) { return line.rfind(std::string("vorlboot: ") + event, 0) == 0; });
  };
  const auto mouse = at("mouse ");
  if (mouse == lines.end()) return testing::AssertionFailure() << "no mouse line";
  const auto common = at("common ");
  if (common != lines.end() && common < mouse) return testing::AssertionFailure() << "Common before the mouse";
  for (auto line = mouse + 1; line != common && line != lines.end(); ++line) {
    if (line->find(" entry=") != std::string::npos || line->rfind("vorlboot: started ", 0) == 0 ||
        line->rfind("vorlboot: refused ", 0) == 0) {
      return testing::AssertionFailure() << "after the mouse: " << *line;
    }
  }
  return testing::AssertionSuccess();
}

TEST_F(PlanCorpus, ThePlanIsTheRecordOfTheStartThatFollows) {
  setenv("XDG_CURRENT_DESKTOP", "XFCE", 1);
  setenv("XDG_SESSION_TYPE", "x11", 1);
  unsetenv("WAYLAND_DISPLAY");
  const std::string vorlcheck = std::filesystem::path(VORL_BOOT_BINARY).parent_path() / "vorlcheck";
  for (unsigned seed = 1; seed <= 16; ++seed) {
    const std::string profile = GeneratedProfile(seed, test::RecorderPath());
    SCOPED_TRACE("seed " + std::to_string(seed) + ":\n" + profile);
    dir_.Write("config/VORL.INI", profile);
    const auto planned = dir_.path() / "plan.txt";
    ASSERT_EQ(test::RunTool({"sh", "-c", "exec \"$0\" --plan > \"$1\"", vorlcheck, planned.string()}), 0);
    const auto errors = dir_.path() / "errors.txt";
    ASSERT_EQ(test::WaitForEnd(test::StartChooser(errors), std::chrono::seconds(30)), 0);
    const std::vector<std::string> lines = RecordLines(test::ReadFile(errors));
    ASSERT_GE(lines.size(), 2u) << "the start and the mouse, at least";
    EXPECT_TRUE(InTheCountsOrder(lines));
    EXPECT_EQ(RecordLines(test::ReadFile(planned)), lines);
  }
  unsetenv("XDG_CURRENT_DESKTOP");
  unsetenv("XDG_SESSION_TYPE");
}

}  // namespace
}  // namespace vorl
