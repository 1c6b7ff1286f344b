// Where an entry belongs: each condition word judged against the session's
// variables, the machine's name, the local hour and the power supplies as
// the real surroundings read them, each injected; and the start sequence
// passing over an entry whose conditions do not hold, before its waits.
#include <gtest/gtest.h>

#include <map>

#include "launcher/entry_options.h"
#include "launcher/launcher.h"
#include "platform/ini/real_profile_service.h"
#include "platform/surroundings/real_surroundings.h"
#include "support/recording_platform.h"
#include "support/temp_dir.h"

namespace vorl {
namespace {

using test::CallLog;

// One power supply: its folder's name and its type, online and scope files.
struct Supply {
  // A null online or scope means that file is not written at all, which differs from an empty
  // file: {"BAT0", "Battery"} comes to a folder BAT0 holding nothing but a type file.
  Supply(const char* n, const char* t, const char* o = nullptr, const char* s = nullptr)
      : name(n), type(t), online(o), scope(s) {}
  const char* name;
  const char* type;
  const char* online;
  const char* scope;
};

using Env = std::map<std::string, std::string>;

// The machine and session a case pretends to run in. The defaults are no variables, the host
// "desk", noon and no power supply, so a case spells out just what its condition looks at.
struct Here {
  explicit Here(std::map<std::string, std::string> e = {}, std::string h = "desk", int hr = 12,
                std::vector<Supply> s = {})
      : env(std::move(e)), host(std::move(h)), hour(hr), supplies(std::move(s)) {}
  std::map<std::string, std::string> env;
  std::string host;
  int hour;
  std::vector<Supply> supplies;
};

// One row of the table. The words are put after an entry's last quote, and the outcome repeats the
// failing word as the row writes it: not-desktop=XFCE;GNOME is named whole, although GNOME alone
// matched.
struct ConditionCase {
  const char* name;
  std::string words;
  Here here;
  std::string unmet;  // the word named in the record; empty when all hold
};
// GoogleTest finds this through the namespace of the argument and prints the name for a failing
// row; without it the struct would be dumped as bytes.
void PrintTo(const ConditionCase& c, std::ostream* os) { *os << c.name; }

class ConditionWords : public testing::TestWithParam<ConditionCase> {};

// Lays the supplies out as files in a temporary folder and hands the other surroundings over as
// callbacks. ParseEntryOptions then turns the words into conditions, and FirstUnmet judges them
// against those surroundings, giving null when all hold.
TEST_P(ConditionWords, HoldOrNameTheFirstThatDoesNot) {
  const ConditionCase& c = GetParam();
  test::TempDir power;
  for (const Supply& s : c.here.supplies) {
    power.Write(std::string(s.name) + "/type", std::string(s.type) + "\n");
    if (s.online) power.Write(std::string(s.name) + "/online", std::string(s.online) + "\n");
    if (s.scope) power.Write(std::string(s.name) + "/scope", std::string(s.scope) + "\n");
  }
  const std::map<std::string, std::string>& env = c.here.env;
  // The callbacks hold references into the parameter and the path is that of power's folder, so
  // both must outlive this object. GoogleTest keeps the parameter for the whole test, and power is
  // declared earlier.
  RealSurroundings here(SurroundingsSources{
      ReadSession([&env](const char* name) -> const char* {
        // Answers as getenv does, with null for a name that is not set, so unset and empty stay
        // apart. The pointer belongs to the map, which must not change while it is in use.
        auto it = env.find(name);
        return it == env.end() ? nullptr : it->second.c_str();
      }),
      power.path(), [&] { return c.here.host; },
      [&] {
        // The hour alone is filled in and the other fields stay zero, so a condition that looked
        // at minutes or days would need more from the case.
        std::tm t{};
        t.tm_hour = c.here.hour;
        return t;
      }});
  EntryOptions options = ParseEntryOptions("P,\"program\" " + c.words);
  // A misspelt word would leave no condition behind, and a row that expects "all hold" would then
  // pass without testing anything.
  EXPECT_TRUE(options.unknown.empty() && options.unreadable.empty());
  const EntryCondition* unmet = FirstUnmet(options.conditions, here);
  EXPECT_EQ(unmet ? unmet->word : "", c.unmet);
}

// GNOME stands second in the colon-separated list, so a match on it shows that the value is split
// and not compared whole.
const std::map<std::string, std::string> kGnomeOnWayland{
    {"XDG_CURRENT_DESKTOP", "ubuntu:GNOME"}, {"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"}};

// Hours run from the first up to but not including the last: 9-17 holds at 9 and fails at 17. A
// first hour above the last wraps past midnight, so 22-6 holds at 23 and 5 but not at 6, while 9-9
// is an empty span. In the last row both host=laptop and hours=0-1 fail at noon on "desk", and the
// one written first is named. The row names become test names, so they must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, ConditionWords, testing::Values(
    ConditionCase{"NoConditionsHold", "delay=1", Here(), ""},
    ConditionCase{"DesktopAnyOfTheColonSeparatedNames", "desktop=KDE;GNOME", Here(kGnomeOnWayland), ""},
    // As the mouse routes compare them: in any ASCII case.
    ConditionCase{"DesktopInAnyCase", "desktop=gnome", Here(kGnomeOnWayland), ""},
    ConditionCase{"DesktopWholeNamesOnly", "desktop=GNOM", Here(kGnomeOnWayland), "desktop=GNOM"},
    ConditionCase{"DesktopUnset", "desktop=GNOME", Here(), "desktop=GNOME"},
    ConditionCase{"NotDesktopNamed", "not-desktop=XFCE;GNOME", Here(kGnomeOnWayland), "not-desktop=XFCE;GNOME"},
    ConditionCase{"NotDesktopUnsetHolds", "not-desktop=GNOME", Here(), ""},
    ConditionCase{"SessionFromItsType", "session=wayland", Here(kGnomeOnWayland), ""},
    ConditionCase{"SessionOtherType", "session=x11", Here(kGnomeOnWayland), "session=x11"},
    ConditionCase{"SessionUnsetTheDisplaysTell", "Session=X11", Here(Env{{"DISPLAY", ":0"}}), ""},
    ConditionCase{"SessionTtyTheDisplaysTell", "session=x11",
                  Here(Env{{"XDG_SESSION_TYPE", "tty"}, {"DISPLAY", ":0"}}), ""},
    ConditionCase{"SessionTypeOverAWaylandDisplayToo", "session=wayland",
                  Here(Env{{"XDG_SESSION_TYPE", "x11"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}),
                  "session=wayland"},
    ConditionCase{"SessionUnknownWithoutDisplays", "session=wayland", Here(), "session=wayland"},
    ConditionCase{"HostShortNamesAnyCase", "host=laptop;DESK.example.org", Here({}, "desk.home"), ""},
    ConditionCase{"HostOther", "host=laptop", Here({}, "desk"), "host=laptop"},
    ConditionCase{"HoursFromTheFirstHour", "hours=9-17", Here({}, "desk", 9), ""},
    ConditionCase{"HoursBeforeTheLast", "hours=9-17", Here({}, "desk", 17), "hours=9-17"},
    ConditionCase{"HoursPastMidnightLate", "hours=22-6", Here({}, "desk", 23), ""},
    ConditionCase{"HoursPastMidnightEarly", "hours=22-6", Here({}, "desk", 5), ""},
    ConditionCase{"HoursPastMidnightDay", "hours=22-6", Here({}, "desk", 6), "hours=22-6"},
    ConditionCase{"HoursWholeDay", "hours=0-24", Here({}, "desk", 23), ""},
    ConditionCase{"HoursEmptySpan", "hours=9-9", Here({}, "desk", 9), "hours=9-9"},
    ConditionCase{"PowerMainsOnline", "power=ac", Here({}, "desk", 12, {{"BAT0", "Battery"}, {"AC", "Mains", "1"}}), ""},
    ConditionCase{"PowerOnBattery", "power=AC", Here({}, "desk", 12, {{"BAT0", "Battery"}, {"AC", "Mains", "0"}}),
                  "power=AC"},
    ConditionCase{"PowerNoSupplyAtAll", "power=ac", Here(), ""},
    ConditionCase{"PowerAMousesBatteryIsNoMachinesBattery", "power=ac",
                  Here({}, "desk", 12, {{"hidpp_battery_0", "Battery", nullptr, "Device"}}), ""},
    ConditionCase{"AllMustHoldTheFirstUnmetNamed", "desktop=GNOME host=laptop hours=0-1",
                  Here(kGnomeOnWayland, "desk", 12), "host=laptop"}),
    [](const auto& info) { return std::string(info.param.name); });

// An unreadable value drops that one word and not the entry's other conditions: nine are refused,
// and the good desktop=KDE after them still counts. Note that session=tty is refused as a
// condition, although XDG_SESSION_TYPE may well say tty.
TEST(ConditionValues, ThoseThatCannotBeReadArePassedOverAndNamed) {
  EntryOptions o = ParseEntryOptions(
      "P,\"p\" desktop= desktop=; host= session=tty hours=9 hours=25-3 hours=a-b hours=-5 power=battery "
      "desktop=KDE");
  EXPECT_EQ(o.unreadable, (std::vector<std::string>{"desktop=", "desktop=;", "host=", "session=tty", "hours=9",
                                                    "hours=25-3", "hours=a-b", "hours=-5", "power=battery"}));
  // Asserted, not expected, because the next line indexes the list.
  ASSERT_EQ(o.conditions.size(), 1u);
  EXPECT_EQ(o.conditions[0].names, std::vector<std::string>{"KDE"});
  EXPECT_TRUE(o.unknown.empty());
}

// A desk that is no laptop, in the afternoon.
class FixedSurroundings : public NoSurroundings {
 public:
  // Desktop XFCE and host "desk" are what decide the profile below: they fail b's host=laptop and
  // t's not-desktop=XFCE, and meet c's desktop=XFCE.
  Session ThisSession() override { return Session{{"XFCE"}}; }
  std::string HostName() override { return "desk"; }
};

// Runs a whole start, chosen configuration, mouse and then common configuration, with one misfit
// entry in each of the two sections. The entries around them must start as usual.
TEST(ConditionsInAStart, AnEntryThatDoesNotBelongIsPassedOverBeforeItsWaitsAndNothingElseChanges) {
  test::TempDir dir;
  dir.Write("VORL.INI",
            "[Options]\nCommon=T\n[C]\nSwapMouse=1\n"
            "a=A,\"a\"\n"
            "b=B,\"b one\" after=tray delay=600 host=laptop\n"
            "c=C,\"c\" desktop=XFCE after=window\n"
            "[T]\nt=T,\"t\" not-desktop=XFCE\nu=U,\"u\"\n");
  RealProfileService service;
  TIniFile ini(service, dir.path().string() + "/VORL.INI");
  ProgramState state;
  state.Selected = "C";
  CallLog log;
  test::RecordingShell shell{log};
  test::RecordingMouse mouse{log};
  test::RecordingDialogs dialogs{log};
  test::RecordingStartLog record{log};
  test::RecordingWaits waits{log};
  // The tray never appears, so b's after=tray could not be met early. Judging the conditions after
  // the waits would therefore show in the elapsed time.
  waits.trayAt = test::RecordingWaits::kNever;
  FixedSurroundings here;
  Launcher launcher(ini, state, shell, mouse, dialogs, record, LastChoice::None(), waits, here);
  launcher.StartAsTheCountEnds();
  // Shell, mouse and record write to the same log, so comparing it whole also checks the order
  // among them. The misfit b leaves a single line, and c still reports its own after=window as not
  // waited for.
  EXPECT_EQ(log, (CallLog{
      "record start configuration=\"C\" by=count",
      "open a",
      "record passed-over entry=\"b\" configuration=\"C\" condition=\"host=laptop\"",
      "record not-waited for=window entry=\"c\" configuration=\"C\" "
      "why=\"no window of the program before it can be watched\"",
      "open c",
      "mouse swapped",
      "record common configuration=\"T\"",
      "record passed-over entry=\"t\" configuration=\"T\" condition=\"not-desktop=XFCE\"",
      "open u"}));
  // Zero proves that neither b's 600 seconds nor its wait for the tray was begun.
  EXPECT_EQ(waits.Elapsed(), std::chrono::milliseconds(0));
}

}  // namespace
}  // namespace vorl
