#include "check/start_plan.h"

#include <cstdlib>
#include <optional>
#include <vector>

#include "launcher/launcher.h"
#include "platform/ini/real_profile_service.h"
#include "platform/mouse/desktop_mouse.h"
#include "platform/shell/minimize_watcher.h"
#include "platform/shell/window_placer.h"
#include "platform/shell/open_plan.h"
#include "platform/state/real_last_choice.h"
#include "check/planned_machine.h"
#include "platform/awaited/network_probe.h"
#include "platform/awaited/tray_probe.h"
#include "profile/catalogue.h"
#include "profile/profile_names.h"
#include "contract/helpers.h"

namespace vorl {
namespace {

// Words of a record line, a quoted name (with its escapes) kept whole.
std::vector<std::string> Fields(const std::string& event) {
  std::vector<std::string> fields;
  std::string field;
  bool quoted = false;
  for (std::size_t i = 0; i < event.size(); ++i) {
    char c = event[i];
    if (c == ' ' && !quoted) {
      fields.push_back(std::move(field));
      // A moved-from string has an unspecified value, so it is cleared before the next field is
      // gathered.
      field.clear();
      continue;
    }
    field += c;
    // A backslash inside quotes takes the next character with it, so in "a\" b" the middle quote
    // does not close the name and the blank after it does not split the field.
    if (quoted && c == '\\' && i + 1 < event.size()) {
      field += event[++i];
    } else if (c == '"') {
      quoted = !quoted;
    }
  }
  // The last field has no blank after it. Pushing it here also means that even empty text yields
  // one field, which WithoutRunOnlyFields relies on when it calls front().
  fields.push_back(std::move(field));
  return fields;
}

class PlanRecord : public StartLog {
 public:
  void Note(const std::string& event) override {
    std::string kept = WithoutRunOnlyFields(event);
    if (!kept.empty()) lines += "vorlboot: " + kept + "\n";
  }
  void Note(const StartEvent& event) override {
    // The event is stored whole before its line is filtered, so one that leaves no line, such as a
    // wait's end, still appears in events.
    events.push_back(event);
    if (!entry.first.empty()) byEntry[entry].push_back(event);
    Note(RecordLine(event));
  }
  void EntryBegins(const std::string& key, const std::string& configuration) override {
    entry = {configuration, key};
  }
  std::string lines;
  std::vector<StartEvent> events;
  // Holds until the next EntryBegins. While the configuration is empty, as before the first entry,
  // events go to the overall list but not to byEntry.
  std::pair<std::string, std::string> entry;  // configuration and key of the entry under way
  EntryEvents byEntry;
};

// Resolves each entry as the chooser's shell would, and starts nothing.
class PlanShell : public Shell {
 public:
  PlanShell(StartLog& record, const Session& session) : record_(record), session_(session) {}
  std::uint16_t ShellExecute(const std::string& program, const std::optional<std::string>& parameters,
                             int showMode) override {
    return ShellExecute(program, parameters, showMode, WindowWish{});
  }
  std::uint16_t ShellExecute(const std::string& program, const std::optional<std::string>& parameters, int,
                             const WindowWish& wish) override {
    // Reset before planning, so that after a refusal LastProgramWindow does not answer for an
    // earlier program.
    watched_ = false;
    OpenPlan plan = PlanOpen(program, parameters);
    if (plan.kind == OpenPlan::Kind::Refused) return plan.refusal;
    record_.Note(StartEvent("started").Name("program", program));
    // The placer is looked up only if the wish asks to be told, since && stops at a false
    // tellShown.
    watched_ = wish.tellShown && ShownIsToldHere(Placer(), session_);
    return shell_result::kStarted;
  }
  std::optional<std::uint16_t> RefusalAhead(const std::string& program,
                                            const std::optional<std::string>& parameters) override {
    return PlannedRefusal(program, parameters);
  }
  // A window not yet shown: how its wait ends, only a run can tell.
  WindowShown LastProgramWindow() override { return watched_ ? WindowShown::NotYet : WindowShown::CannotTell; }

 private:
  // Asked once, as the chooser's shell asks it.
  WindowPlacer Placer() {
    if (!placer_) placer_ = WindowPlacerInSession(session_);
    return *placer_;
  }

  StartLog& record_;
  const Session& session_;
  bool watched_ = false;
  std::optional<WindowPlacer> placer_;
};

class PlanMouse : public MouseButtons {
 public:
  PlanMouse(StartLog& record, const Session& session) : record_(record), session_(session) {}
  void SwapMouseButton(bool swap) override {
    record_.Note(StartEvent("mouse")
                     .Word("buttons", contract::ButtonsArgument(swap))
                     .Word("route", MouseRouteName(MouseRouteTakenHere(session_))));
  }

 private:
  StartLog& record_;
  const Session& session_;
};

class NoBoxes : public Dialogs {
 public:
  void MessageDlg(const std::string&, int) override {}
  void ErrorBox(const std::string&, const std::string&) override {}
};

// The tray and the network as they are now; a pause passes at once.
class PlanWaits : public NoWaits {
 public:
  bool TrayPresent() override {
    // The first answer is kept, so repeated questions within one plan agree even if the tray comes
    // or goes meanwhile.
    if (!tray_) tray_ = TrayProbe().Present();
    return *tray_;
  }
  bool NetworkUp() override {
    if (!network_) network_ = NetworkProbe().Up();
    return *network_;
  }

 private:
  std::optional<bool> tray_, network_;
};

}  // namespace

std::string WithoutRunOnlyFields(const std::string& event) {
  std::vector<std::string> fields = Fields(event);
  if (fields.front() == "waited" || fields.front() == "timed-out") return {};
  std::string out;
  for (const std::string& field : fields) {
    // Without an '=', find gives npos and the whole field is the key. For example, started
    // program="/a b" pid=7 becomes started program="/a b".
    std::string key = field.substr(0, field.find('='));
    if (key == "pid" || key == "unit" || key == "ms" || key == "helper-pid") continue;
    out += (out.empty() ? "" : " ") + field;
  }
  return out;
}

ChoicePlan PlanChoice(const TIniFile& ini, const std::string& configuration, PlannedMachine& here) {
  PlanRecord record;
  ProgramState state;
  state.Selected = configuration;
  PlanShell shell(record, here.session());
  PlanMouse mouse(record, here.session());
  NoBoxes boxes;
  PlanWaits waits;
  // The launcher gets LastChoice::None(), not a real store, as in PlanStart.
  Launcher launcher(ini, state, shell, mouse, boxes, record, LastChoice::None(), waits, here);
  launcher.StartAsChosen(StartedBy::DoubleClick);
  return {std::move(record.events), std::move(record.byEntry)};
}

StartPlan PlanStart(const std::string& profile, const MachineAsked& machine, const std::optional<std::string>& chosen) {
  StartPlan plan;
  PlanRecord record;
  // The callback holds record by reference, so record is declared first and outlives the service.
  // These notes are plain text: they reach lines but not events.
  RealProfileService service([&record](const std::string& path, const std::string& why) {
    record.Note("passed over the profile " + path + ": " + why);
  });
  const std::string file = profile.empty() ? std::string(kProfileFileName) : ProfileGiven(profile);
  // Only a profile named by the caller can fail here. The error repeats the name as given, not the
  // "./" form that was opened.
  if (!profile.empty() && !service.Document(file)) {
    plan.exitStatus = 2;
    plan.error = "vorlcheck: cannot read " + profile + "\n";
    return plan;
  }
  TIniFile ini(service, file);
  // The chooser shows "Range check error." and starts nothing.
  if (!CountdownSeconds(ini.ReadInteger(kOptionsSection, kCountdownKey, kDefaultCountdown))) {
    plan.lines = record.lines;
    return plan;
  }
  ProgramState state;
  RealLastChoice last(std::getenv);
  // A given configuration is taken as it stands, without reading the list. Otherwise the last
  // choice helps select one, and last is not passed on to the launcher.
  state.Selected = chosen ? *chosen : ReadListAtStart(ini, last).selected;
  PlannedMachine here(machine, std::getenv);
  PlanShell shell(record, here.session());
  PlanMouse mouse(record, here.session());
  NoBoxes boxes;
  PlanWaits waits;
  Launcher launcher(ini, state, shell, mouse, boxes, record, LastChoice::None(), waits, here);
  if (chosen) {
    launcher.StartAsChosen(StartedBy::DoubleClick);
  } else {
    launcher.StartAsTheCountEnds();
  }
  plan.lines = record.lines;
  plan.events = std::move(record.events);
  return plan;
}

}  // namespace vorl
