#include "check/profile_report.h"

#include <sys/stat.h>

#include <cerrno>

#include <unistd.h>

#include <glib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "framework/ini_file.h"
#include "framework/str_to_int.h"
#include "launcher/entry_conditions.h"
#include "launcher/entry_options.h"
#include "launcher/launch_entry.h"
#include "launcher/launch_messages.h"
#include "platform/mouse/desktop_mouse.h"
#include "platform/mouse/hand_now.h"
#include "platform/shell/open_plan.h"
#include "platform/ini/real_profile_service.h"
#include "platform/xdg/autostart_programs.h"
#include "check/planned_machine.h"
#include "check/start_plan.h"
#include "platform/session/session_units.h"
#include "platform/shell/minimize_watcher.h"
#include "platform/screen/window_manager.h"
#include "platform/shell/window_placer.h"
#include "platform_api/shell.h"
#include "platform/state/real_last_choice.h"
#include "platform/surroundings/real_surroundings.h"
#include "check/first_mistakes.h"
#include "check/report_texts.h"
#include "contract/helpers.h"
#include "text/text_limits.h"
#include "profile/catalogue.h"
#include "profile/profile_names.h"

namespace vorl {
namespace {

namespace t = report_text;

// A report text in the reader's language, with what is filled in.
class Words {
 public:
  explicit Words(const ReportLanguage& language) : language_(language) {}
  std::string operator()(const char* text, std::initializer_list<std::string_view> values = {}) const {
    return FilledIn(language_(text, kNoCount), values);
  }
  const ReportLanguage& language() const { return language_; }
  // A text with %n, in the form for `count`.
  std::string Counted(const char* text, int count, std::initializer_list<std::string_view> values = {}) const {
    return FilledIn(language_(text, count), values);
  }

 private:
  // A reference: the language function given to CheckProfile has to outlive this object.
  const ReportLanguage& language_;
};

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Lists the arguments from index `from` on, each with a space before it. Programs pass 1, to leave
// out the program itself, and desktop entries pass 0. Quotes are put round an argument that holds
// a space, tab or quote; a quote inside it is not escaped, so the text is for reading.
std::string Arguments(const std::vector<std::string>& args, std::size_t from) {
  std::string out;
  for (std::size_t i = from; i < args.size(); ++i) {
    out += " ";
    out += args[i].find_first_of(" \t\"") == std::string::npos ? args[i] : Quoted(args[i]);
  }
  return out;
}

// The box's text, one line of the report for each of its lines.
std::string BoxLines(const std::string& message) {
  std::string out;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = message.find("\r\n", start);
    // On the last line end is npos, and npos - start is still at least the length of the rest, so
    // substr takes all that remains. "a\r\nb" gives two lines, and an empty message gives one
    // empty line.
    out += "      | " + message.substr(start, end - start) + "\n";
    if (end == std::string::npos) return out;
    start = end + 2;
  }
}

// A refused plan gives an empty text; Entry has already reported it and returned before it would
// call this.
std::string Describe(const OpenPlan& plan, const Words& say) {
  switch (plan.kind) {
    case OpenPlan::Kind::Program:
      return say(t::kRuns, {plan.target});
    case OpenPlan::Kind::DesktopEntry:
      return say(t::kDesktopEntry, {plan.target});
    case OpenPlan::Kind::Document:
      return say(t::kDocumentOpenedWith, {plan.target, plan.ApplicationName(), plan.ApplicationId()});
    case OpenPlan::Kind::Uri:
      return say(t::kUriOpenedWith, {plan.ApplicationName(), plan.ApplicationId()});
    case OpenPlan::Kind::Refused:
      break;
  }
  return {};
}

// The options of an entry, as the start will follow them.
// What the entry before leaves to wait for: no program, or one whose window
// the placer here cannot watch (no X display), or one watched.
enum class WindowBefore { None, Unwatched, Watched };

std::string DescribeOptions(const EntryOptions& o, const std::string& workspacesHere, WindowBefore before,
                            const Words& say) {
  std::vector<std::string> parts;
  for (Awaited what : o.after) {
    if (what == Awaited::Window && before != WindowBefore::Watched) {
      parts.push_back(say(before == WindowBefore::None ? t::kWindowWithNothingBefore : t::kWindowNotWatched));
      continue;
    }
    const char* about = what == Awaited::Tray      ? t::kWaitsForTray
                        : what == Awaited::Network ? t::kWaitsForNetwork
                                                   : t::kWaitsForWindow;
    parts.push_back(say(about, {std::to_string(o.timeoutSeconds)}));
  }
  if (o.delaySeconds > 0) {
    parts.push_back(say(o.after.empty() ? t::kWaitsSeconds : t::kThenSeconds, {std::to_string(o.delaySeconds)}));
  }
  if (o.showMode) parts.push_back(say(*o.showMode == SW_SHOWMINIMIZED ? t::kMinimized : t::kNotMinimized));
  if (o.workspace) parts.push_back(say(t::kOnWorkspace, {std::to_string(*o.workspace), workspacesHere}));
  if (o.optional) parts.push_back(say(t::kOptionalEntry));
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : say(t::kSemicolon)) + part;
  return text;
}

// A value with a ';' in it was likely meant to end in a comment.
std::string CommentHint(const std::string& value, const Words& say) {
  // The hint brings its own leading space, so callers can append the result to a warning whether
  // or not it is empty.
  return value.find(';') == std::string::npos ? "" : " " + say(t::kCommentHint);
}

// Where the text is not UTF-8: the line of the first such byte.
std::optional<std::size_t> FirstLineNotUtf8(std::string_view text) {
  const gchar* end = nullptr;
  if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), &end)) return std::nullopt;
  return 1 + static_cast<std::size_t>(std::count(text.data(), end, '\n'));
}

std::string Listed(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& name : names) out += (out.empty() ? "" : ":") + name;
  return out;
}

// What a condition is judged by here, for the reader to see why it holds or not.
std::string Grounds(const EntryCondition& c, Surroundings& here, const Words& say) {
  switch (c.kind) {
    case ConditionKind::Desktop:
    case ConditionKind::NotDesktop: {
      std::vector<std::string> desktops = here.ThisSession().desktops;
      return desktops.empty() ? say(t::kDesktopUnset) : say(t::kDesktopIs, {Listed(desktops)});
    }
    case ConditionKind::Session: {
      std::string kind = SessionKindName(here.ThisSession().kind);
      return kind.empty() ? say(t::kSessionUnknown) : say(t::kSessionIs, {kind});
    }
    case ConditionKind::Host:
      return say(t::kMachineIs, {Quoted(here.HostName())});
    case ConditionKind::Hours:
      return say(t::kHourIs, {std::to_string(here.LocalHour())});
    case ConditionKind::Power:
      return say(here.OnMainsPower() ? t::kOnMains : t::kOnBattery);
  }
  return {};
}

std::string DescribeConditions(const std::vector<EntryCondition>& conditions, Surroundings& here,
                               const Words& say) {
  std::string text;
  // Every condition is judged and described, even after one has failed; which one stops the entry
  // is found separately, by FirstUnmet in Entry.
  for (const EntryCondition& c : conditions) {
    text += (text.empty() ? "" : say(t::kSemicolon)) +
            say(Holds(c, here) ? t::kConditionHolds : t::kConditionFails, {c.word, Grounds(c, here, say)});
  }
  return text;
}

// Where the mouse setting goes here, and what is done where the desktop's way cannot be taken.
std::string MouseSettingHere(const Session& session, const Words& say) {
  const MouseRouteHere here = FindMouseRouteHere(session);
  const std::string way = say(DescribeMouseRoute(here.chosen).c_str());
  if (here.fallback == MouseFallback::None) return way;
  // The route a start takes instead; where that is still the desktop's, it is tried and fails.
  const std::string instead =
      here.taken == here.chosen ? say(t::kNothingIsSet) : say(DescribeMouseRoute(here.taken).c_str());
  return say(t::kMouseFallsBack, {way, say(DescribeMouseFallback(here.fallback)), instead});
}

// What the start sequence did with an entry, the last of its events that
// says: passed over, malformed, refused or started.
StartEvent Outcome(const std::vector<StartEvent>& events) {
  for (auto it = events.rbegin(); it != events.rend(); ++it) {
    const std::string& what = it->what();
    if (what == "passed-over" || what == "malformed" || what == "refused" || what == "started") return *it;
  }
  return StartEvent("none");
}

// The mouse event of the part of a start that `as` begins ("start": the
// choice, "common": Common): none where that part sets nothing.
std::optional<StartEvent> MouseWhileRunning(const std::vector<StartEvent>& events, const std::string& as) {
  std::string part;
  for (const StartEvent& e : events) {
    if (e.what() == "start" || e.what() == "common") part = e.what();
    if (e.what() == "mouse" && part == as) return e;
  }
  return std::nullopt;
}

const char* MouseWords(const StartEvent& mouse) {
  if (mouse.Flagged("left-alone")) return t::kMouseLeftAlone;
  return mouse.Value("buttons") == contract::ButtonsArgument(true) ? t::kMouseSwapped : t::kMouseNormal;
}

class Reporter {
 public:
  Reporter(RealProfileService& service, const std::string& file, const ProfileDocument& doc, const Words& say,
           const LaunchWording& boxes, PlannedMachine& here)
      : ini_(service, file), doc_(doc), say_(say), boxWording_(boxes), here_(here) {}

  void Options(std::int32_t countdown) {
    out_ << "Countdown: " << countdown << "\n";
    out_ << "ShowPause: " << say_(ini_.ReadBool(kOptionsSection, kShowPauseKey, true) ? t::kYes : t::kNo) << "\n";
    out_ << "StartMinimized: " << StartMinimizedHere(ini_.ReadBool(kOptionsSection, kStartMinimizedKey, false))
         << "\n";
    out_ << "RememberLast: " << RememberLastHere() << "\n";
    out_ << say_(t::kMouseSettingHere, {MouseSettingHere(here_.session(), say_)}) << "\n";
    out_ << say_(t::kStartedProgramsHere, {UnitsHere()}) << "\n";
  }

  // Where workspace= reaches in this session.
  std::string WorkspacesHere() const {
    switch (Placer()) {
      case WindowPlacer::Sway: return say_(t::kWorkspacesOnSway);
      case WindowPlacer::I3: return say_(t::kWorkspacesOnI3);
      case WindowPlacer::KWin: return say_(t::kWorkspacesThroughKWin);
      case WindowPlacer::GnomeShell: return say_(t::kWorkspacesThroughGnomeShell);
      case WindowPlacer::X11:
        if (WindowManager().minimizing == X11Minimizing::NoWindowManager) {
          return say_(t::kWorkspacesNoWindowManager, {here_.session().x11Display});
        }
        return say_(t::kWorkspacesOnX11, {here_.session().x11Display});
      case WindowPlacer::Xwayland:
        return WithWaylandHint(say_(t::kWorkspacesThroughXwayland, {here_.session().x11Display}));
      case WindowPlacer::Nobody:
      case WindowPlacer::NobodyOnWayland: break;
    }
    return WithWaylandHint(say_(t::kWorkspacesWithoutX));
  }

  // Who places windows here, found once, as the chooser finds it once.
  WindowPlacer Placer() const {
    if (!placer_) placer_ = WindowPlacerInSession(here_.session(), &gnome_);
    return *placer_;
  }

  // Where native Wayland programs are not reached: how they can be. On GNOME
  // through our Shell extension; elsewhere the compositor's own rules.
  std::string WithWaylandHint(const std::string& said) const {
    Placer();
    if (gnome_) {
      if (gnome_ == GnomeExtension::On) return said;
      return say_(gnome_ == GnomeExtension::Off ? t::kGnomeExtensionToTurnOn : t::kGnomeExtensionToInstall,
                  {said, kGnomeExtensionUuid});
    }
    if (!here_.session().Wayland() || here_.session().GnomeWayland()) return said;
    return say_(t::kCompositorRulesHint, {said});
  }

  // The X display's window manager, asked of the real X server once; as one
  // that minimises where another machine's session is planned for.
  X11WindowManager WindowManager() const {
    if (!windowManager_) {
      windowManager_ = here_.SessionAsIs() ? X11WindowManagerOn(here_.session().x11Display)
                                           : X11WindowManager{X11Minimizing::CannotTell, {}};
    }
    return *windowManager_;
  }

  // Whether the last choice is kept, where, and what is kept now.
  std::string RememberLastHere() {
    if (!ini_.ReadBool(kOptionsSection, kRememberLastKey, false)) return say_(t::kNo);
    RealLastChoice last(std::getenv);
    if (last.Folder().empty()) return say_(t::kRememberedWithoutHome);
    const std::optional<std::string> kept = last.Read();
    return say_(t::kRememberedIn, {last.Folder(), kept ? Quoted(*kept) : say_(t::kNothingKept)});
  }

  // On X11 the window manager does it: none, or one without a minimised state
  // (i3 whose IPC does not answer), does not.
  std::string MinimizedOnX11() const {
    const std::string& display = here_.session().x11Display;
    const X11WindowManager wm = WindowManager();
    switch (wm.minimizing) {
      case X11Minimizing::NoWindowManager: return say_(t::kMinimizedNoWindowManager, {display});
      case X11Minimizing::CannotMinimize:
        return say_(t::kMinimizedWindowManagerCannot, {display, wm.name.empty() ? "?" : wm.name});
      case X11Minimizing::Minimizes:
      case X11Minimizing::CannotTell: break;
    }
    return say_(t::kMinimizedOnX11, {display});
  }

  // Which programs the setting reaches in this session.
  std::string StartMinimizedHere(bool on) const {
    if (!on) return say_(t::kNo);
    switch (Placer()) {
      case WindowPlacer::Sway: return say_(t::kMinimizedOnSway);
      case WindowPlacer::I3: return say_(t::kMinimizedOnI3);
      case WindowPlacer::KWin: return say_(t::kMinimizedThroughKWin);
      case WindowPlacer::GnomeShell: return say_(t::kMinimizedThroughGnomeShell);
      case WindowPlacer::X11: return MinimizedOnX11();
      case WindowPlacer::Xwayland:
        return WithWaylandHint(say_(t::kMinimizedThroughXwayland, {here_.session().x11Display}));
      case WindowPlacer::Nobody: return say_(t::kMinimizedNowhere);
      case WindowPlacer::NobodyOnWayland: return WithWaylandHint(say_(t::kMinimizedNowhereOnWayland));
    }
    return say_(t::kMinimizedNowhere);
  }

  // Whether the session's user manager will give each program a unit of its own.
  // Asked as the start asks it, after the same look at the bus (vorlcheck's
  // main does without a sick one, as the chooser's does).
  std::string UnitsHere() const {
    SessionUnits units;
    switch (units.Reached()) {
      case SessionUnits::Reach::Each: return say_(t::kUnitsEach, {kScopeNamePattern});
      case SessionUnits::Reach::NoManager: return say_(t::kUnitsWithoutManager);
      case SessionUnits::Reach::NoBus: break;
    }
    return say_(t::kUnitsWithoutBus);
  }

  // A number key whose value the chooser cannot read as a number is taken as
  // if it were not there: asked of the reader, with two fallbacks.
  void WarnIfNotANumber(const std::string& section, const std::string& key) {
    // This value stands for a missing key, about which there is nothing to warn.
    const std::string absent = "\x01";
    const std::string value = ini_.ReadString(section, key, absent);
    // An unreadable value gives back the fallback both times. "5" is not 0 at the first question
    // and returns; "0" gives 0 and then 0, not 1, and returns too; "abc" gives 0 and then 1, and
    // is warned of.
    if (value == absent || ini_.ReadInteger(section, key, 0) != 0 || ini_.ReadInteger(section, key, 1) != 1) return;
    Warn(say_(t::kNotANumber, {key, section, Quoted(value)}) + CommentHint(value, say_));
  }

  // `name`'s section as the start `plan` runs it: as its choice, or as the
  // Common run after it (`as` "start" or "common").
  void Configuration(const std::string& name, const char* role, const ChoicePlan& plan, const char* as) {
    const std::optional<StartEvent> mouse = MouseWhileRunning(plan.events, as);
    if (mouse && mouse->Value("buttons") && doc_.HasSection(name)) WarnIfNotANumber(name, kSwapMouseKey);
    windowBefore_ = WindowBefore::None;
    out_ << "\n" << say_(t::kConfiguration, {Quoted(name)});
    if (*role) out_ << " " << say_(role);
    if (mouse) out_ << say_(t::kComma) << say_(MouseWords(*mouse));
    out_ << say_(t::kHeadingEnd) << "\n";
    if (!doc_.HasSection(name)) {
      out_ << "  " << say_(t::kNoSuchSection) << "\n";
      return;
    }
    // What the start sequence does with each entry, as it would run it.
    planned_ = plan.byEntry;
    TStringList keys = ListLaunchEntries(ini_, name);
    if (keys.empty()) out_ << "  " << say_(t::kNoEntries) << "\n";
    for (const std::string& key : keys) {
      if (FoldAsciiCase(key) == FoldAsciiCase(kSwapMouseKey)) {
        Warn(say_(t::kSwapMouseAlsoAnEntry, {Quoted(key), Quoted(name), Quoted(kSwapMouseKey)}));
      }
      Entry(name, key);
    }
    if (auto cut = KeysCut(name)) {
      Warn(say_(t::kEntriesCut, {Quoted(name), cut->read, cut->all, cut->firstLeftOut, cut->bytes}));
    }
  }

  ChoicePlan Plan(const std::string& configuration) { return PlanChoice(ini_, configuration, here_); }

  // The keys the profile service leaves out of the section's list, as every
  // reader of the list meets them.
  struct Cut {
    std::string read, all, firstLeftOut;
    std::string bytes = std::to_string(kProfileKeyListBuffer);
  };
  std::optional<Cut> KeysCut(const std::string& section) const {
    const ProfileService::LeftOut left = ini_.KeysLeftOut(section);
    if (left.count == 0) return std::nullopt;
    TStringList listed;
    ini_.ReadSection(section, listed);
    return Cut{std::to_string(listed.size()), std::to_string(listed.size() + left.count), Quoted(left.first)};
  }

  // Values are read up to 255 bytes; a longer one is cut: how long it is.
  std::optional<int> LengthIfCut(const std::string& section, const std::string& key) const {
    std::optional<std::string_view> value = doc_.Find(section, key);
    if (!value || value->size() <= kMaxText) return std::nullopt;
    return static_cast<int>(value->size());
  }

  void Entry(const std::string& configuration, const std::string& key) {
    std::string value = ini_.ReadString(configuration, key, kNone);
    const std::string k = Quoted(key);
    const std::string c = Quoted(configuration);
    if (auto length = LengthIfCut(configuration, key)) {
      Warn(say_.Counted(t::kEntryCut, *length, {k, c, std::to_string(kMaxText)}));
    }
    out_ << "  " << key << ": ";
    const std::vector<StartEvent>& events = planned_[{configuration, key}];
    const StartEvent outcome = Outcome(events);
    const WindowBefore before = windowBefore_;
    windowBefore_ = WindowBefore::None;
    if (outcome.what() == "passed-over" && outcome.Value("value") == kNone) {
      out_ << say_(t::kNoneSkipped) << "\n";
      return;
    }
    auto entry = ParseLaunchEntry(value);
    if (outcome.what() == "malformed" || !entry) {
      std::string message = MalformedEntryMessage(key, configuration, boxWording_);
      out_ << value << "\n    " << say_(t::kNotStartedBox) << "\n" << BoxLines(message);
      Warn(say_(t::kMalformed, {k, c}));
      ++boxes_;
      return;
    }
    OpenPlan plan = PlanOpen(entry->program, entry->parameters);
    out_ << entry->program << (entry->parameters ? " " + *entry->parameters : "") << "\n";
    EntryOptions options = ParseEntryOptions(value);
    // The wait for a window the plan could not make: nothing before it, or nothing watched.
    auto notWaited = [&](const StartEvent& e) { return e.what() == "not-waited" && e.Value("for") == "window"; };
    const WindowBefore waited = std::any_of(events.begin(), events.end(), notWaited)
                                    ? (before == WindowBefore::None ? WindowBefore::None : WindowBefore::Unwatched)
                                    : WindowBefore::Watched;
    if (std::string described = DescribeOptions(options, WorkspacesHere(), waited, say_); !described.empty()) {
      out_ << "    " << say_(t::kOptions, {described}) << "\n";
    }
    for (const std::string& word : options.unknown) {
      Warn(say_(t::kNoOption, {k, c, Quoted(word)}) + OptionMeant(word, say_.language()));
    }
    for (const std::string& w : DesktopNamesMisspelt(k, c, options, say_.language())) Warn(w);
    // The words give one span for both: the day they part, the words must too.
    static_assert(kMaxDelaySeconds == kMaxTimeoutSeconds);
    for (const std::string& word : options.outOfRange) {
      Warn(say_(t::kOutOfRange,
                {k, c, Quoted(word), std::to_string(kMaxDelaySeconds), std::to_string(kMaxWorkspace)}));
    }
    for (const std::string& word : options.unreadable) Warn(say_(t::kUnreadableOption, {k, c, Quoted(word)}));
    for (const EntryCondition& condition : options.conditions) {
      if (NeverHolds(condition)) Warn(say_(t::kEmptyHours, {k, c, Quoted(condition.word)}));
    }
    if (!options.conditions.empty()) {
      out_ << "    " << say_(t::kConditions, {DescribeConditions(options.conditions, here_, say_)}) << "\n";
      if (auto unmet = outcome.Value("condition"); outcome.what() == "passed-over" && unmet) {
        out_ << "    " << say_(t::kPassedOverNow, {*unmet}) << "\n";
        return;
      }
    }
    WarnIfAutostarted(plan, k, c);
    const std::string result = outcome.Value("result").value_or("");
    const std::uint16_t refusal = static_cast<std::uint16_t>(std::atoi(result.c_str()));
    if (outcome.what() == "passed-over" && outcome.Flagged("optional")) {
      out_ << "    " << say_(t::kOptionalPassedOver, {result, say_(shell_result::Meaning(refusal))}) << "\n";
      return;
    }
    if (outcome.what() == "refused") {
      std::string box = refusal == shell_result::kNoAssociation ? NoAssociationMessage(entry->program, boxWording_)
                                                                : ShellErrorMessage(refusal, entry->program, boxWording_);
      out_ << "    " << say_(t::kResultBox, {result, say_(shell_result::Meaning(refusal))}) << "\n" << BoxLines(box);
      ++boxes_;
      return;
    }
    windowBefore_ = WindowBefore::Unwatched;  // a program starts before the next entry
    out_ << "    " << Describe(plan, say_);
    if (plan.kind == OpenPlan::Kind::Program) {
      out_ << say_(t::kComma) << (plan.arguments.size() > 1 ? say_(t::kArguments, {Arguments(plan.arguments, 1)})
                                                  : say_(t::kNoArguments));
    }
    if (plan.kind == OpenPlan::Kind::DesktopEntry) {
      out_ << say_(t::kComma) << (plan.arguments.empty() ? say_(t::kNoFiles) : say_(t::kWithFiles, {Arguments(plan.arguments, 0)}));
    }
    out_ << "\n";
  }

  // A program the session's autostart also starts would run twice.
  void WarnIfAutostarted(const OpenPlan& plan, const std::string& key, const std::string& configuration) {
    // Documents and URIs are left out, as the entry names no program to compare with the
    // autostart.
    if (plan.kind != OpenPlan::Kind::Program && plan.kind != OpenPlan::Kind::DesktopEntry) return;
    // Read when the first entry needs it and kept for the rest of the report. Its keys have to be
    // in the form ProgramOf gives, or the lookup below finds nothing.
    if (!autostart_) autostart_ = AutostartPrograms(std::getenv);
    std::string program = ProgramOf(plan.arguments);
    if (plan.kind == OpenPlan::Kind::DesktopEntry) {
      // A desktop entry can lack an application or an executable, and a std::string cannot be made
      // from null, so an empty text is passed on instead.
      const char* executable = plan.application ? g_app_info_get_executable(plan.application.get()) : nullptr;
      program = ProgramOf({executable ? executable : ""});
    }
    auto it = autostart_->find(program);
    if (program.empty() || it == autostart_->end()) return;
    Warn(say_(t::kRunsTwice, {key, configuration, Quoted(program), it->second}));
  }

  void DuplicateKeys(const std::vector<std::string>& sections) {
    for (const std::string& section : sections) {
      std::map<std::string, int> counts;
      for (std::string_view key : doc_.Keys(section)) ++counts[FoldAsciiCase(key)];
      for (const auto& [key, count] : counts) {
        if (count > 1) {
          Warn(say_.Counted(t::kDuplicateKey, count, {Quoted(key), section}));
        }
      }
    }
  }

  void Warn(const std::string& text) {
    // A section can be gone over twice, as when the common one is also among the named ones; a
    // text already there is not added again, and the order of first arrival is kept.
    if (std::find(warnings_.begin(), warnings_.end(), text) == warnings_.end()) warnings_.push_back(text);
  }
  std::ostringstream& out() { return out_; }
  const TIniFile& ini() const { return ini_; }
  const Words& say() const { return say_; }
  int boxes() const { return boxes_; }
  void CountBox() { ++boxes_; }
  const std::vector<std::string>& warnings() const { return warnings_; }

 private:
  TIniFile ini_;
  const ProfileDocument& doc_;
  const Words& say_;
  const LaunchWording& boxWording_;
  PlannedMachine& here_;
  std::ostringstream out_;
  std::vector<std::string> warnings_;
  WindowBefore windowBefore_ = WindowBefore::None;  // whether the entry before starts a program
  EntryEvents planned_;  // the configuration under way's, as its start would yield them
  mutable std::optional<WindowPlacer> placer_;
  mutable std::optional<GnomeExtension> gnome_;  // none where GNOME Shell was not asked
  mutable std::optional<X11WindowManager> windowManager_;
  std::optional<std::map<std::string, std::string>> autostart_;
  int boxes_ = 0;
};

// The permission digits for owner, group and others, three bits each: 0664 gives 6, 6 and 4, so
// "664". The file type and the sticky and set-id bits are left out.
std::string Mode(mode_t mode) {
  return std::to_string((mode >> 6) & 7) + std::to_string((mode >> 3) & 7) + std::to_string(mode & 7);
}

// Another user who owns or may write the profile, or its folder, decides
// what the chooser starts at your login.
void WarnOfOthersHands(Reporter& r, const std::string& file) {
  std::string dir = std::filesystem::path(file).parent_path().string();
  if (dir.empty()) dir = ".";
  const Words& say = r.say();
  for (const std::string& path : {file, dir}) {
    const bool folder = path == dir;
    struct stat st {};
    // stat follows a link, so owner and mode are those of the file it leads to, while the folder
    // looked at is the one that holds the link. A path that cannot be looked up gives no warning.
    if (stat(path.c_str(), &st) != 0) continue;
    // The user and root may own the profile or its folder; any other owner is warned of.
    if (st.st_uid != getuid() && st.st_uid != 0) {
      const std::string uid = std::to_string(st.st_uid);
      r.Warn(folder ? say(t::kFolderOfAnother, {dir, uid}) : say(t::kProfileOfAnother, {uid}));
    }
    // A sticky folder such as /tmp keeps others from replacing the file.
    bool stickyDir = S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX);
    // Either write bit is enough: 0664 and 0646 are warned of, 0644 is not.
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) && !stickyDir) {
      const std::string mode = Mode(st.st_mode);
      r.Warn(folder ? say(t::kFolderWritable, {dir, mode}) : say(t::kProfileWritable, {mode}));
    }
  }
}

// Why the chooser would not read `path`, as the profile service finds it;
// empty when it would.
std::string WhyUnreadable(RealProfileService& service, const std::string& path, const Words& say) {
  const std::optional<PassedOverWhy> why = service.WhyPassedOver(path);
  if (!why) return "";
  switch (why->kind) {
    case PassedOverWhy::Kind::NotThere: return say(t::kNotThere);
    case PassedOverWhy::Kind::NotRegular: return say(t::kNotRegular);
    case PassedOverWhy::Kind::LinkLoops: return say(t::kLinkLoops);
    case PassedOverWhy::Kind::FolderNotEntered: return say(t::kFolderNotEntered);
    // The shift by 20 turns bytes into MiB: 1048576 gives 1.
    case PassedOverWhy::Kind::TooLarge: return say(t::kTooLarge, {std::to_string(kMaxProfileBytes >> 20)});
    case PassedOverWhy::Kind::NotReadable: return say(t::kNotReadable);
    case PassedOverWhy::Kind::CannotBeRead: return say(t::kCannotBeRead);
  }
  return say(t::kCannotBeRead);
}

// Where the profile was looked for and which one is read: its path, or
// empty with the head saying why there is none.
std::string FindProfile(RealProfileService& service, const std::string& profile, std::ostringstream& head,
                        const Words& say) {
  std::string file = ProfileGiven(profile);
  if (profile.empty()) {
    head << say(t::kLookedFor) << "\n";
    for (const std::string& path : ProfileSearchPaths(kProfileFileName)) {
      std::string why = WhyUnreadable(service, path, say);
      head << "  " << path << " (" << (why.empty() ? say(t::kRead) : why) << ")\n";
      if (why.empty() && file.empty()) file = path;
    }
  }
  if (!file.empty() && service.Document(file)) return file;
  std::string why = file.empty() ? "" : WhyUnreadable(service, file, say);
  if (profile.empty()) {
    const std::vector<std::string> paths = ProfileSearchPaths(kProfileFileName);
    head << say(t::kNoProfile) << "\n";
    if (!paths.empty()) {
      head << say(t::kStartFromExample) << "\n  mkdir -p "
           << std::filesystem::path(paths.front()).parent_path().string() << " && cp " << kExampleProfile << " "
           << paths.front() << "\n" << say(t::kThenEdit) << "\n";
    }
  } else {
    head << say(t::kCannotRead, {profile, why.empty() ? say(t::kCannotBeRead) : why}) << "\n";
  }
  return {};
}

// The rows as the window shows them, with the one highlighted at start.
ListAtStart ReportRows(Reporter& r) {
  const Words& say = r.say();
  RealLastChoice last(std::getenv);
  ListAtStart c = ReadListAtStart(r.ini(), last);
  r.out() << "Common: " << c.common << (c.common == kNone ? " " + say(t::kNone) : "") << "\n";
  r.out() << "Default: " << c.defaultName << "\n";
  if (c.kept && !c.keptTaken) r.out() << say(t::kKeptIsNoRow, {Quoted(*c.kept)}) << "\n";
  r.out() << "\n" << say(t::kRows) << "\n";
  if (c.rows.empty()) r.out() << "  " << say(t::kNone) << "\n";
  for (std::size_t i = 0; i < c.rows.size(); ++i) {
    r.out() << "  " << i + 1 << ". " << c.rows[i]
            << (static_cast<std::int16_t>(i) == c.highlighted ? "   " + say(t::kHighlighted) : "") << "\n";
  }
  r.out() << say(t::kSelectedAtStart, {c.selected}) << (c.keptTaken ? " " + say(t::kTheLastChoice) : "") << "\n";
  return c;
}

// Default and [Configurations] as the chooser reads them; the names listed.
std::set<std::string> WarnOfTheCatalogue(Reporter& r, const ListAtStart& c, const ProfileDocument& doc) {
  const TIniFile& ini = r.ini();
  const Words& say = r.say();
  const bool defaultListed = c.defaultRow.has_value();
  if (c.common != kNone && c.defaultName == c.common) {
    r.Warn(say(t::kDefaultIsCommon, {Quoted(c.defaultName)}));
  }
  const bool noDefault = ini.ReadString(kOptionsSection, kDefaultKey, "\x01") == "\x01";
  if (noDefault && !doc.HasSection(c.defaultName) && c.rows.empty()) {
    r.Warn(say(c.common != kNone ? t::kNoRowsButCommon : t::kNoRows));
  } else if (noDefault && !doc.HasSection(c.defaultName)) {
    r.Warn(say(c.common != kNone ? t::kNoDefaultButCommon : t::kNoDefault) + say(t::kSemicolon) +
           say(t::kAddDefaultFor, {c.rows.front()}));
  } else if (!defaultListed && !doc.HasSection(c.defaultName)) {
    r.Warn(say(c.common != kNone ? t::kDefaultNamesNothingButCommon : t::kDefaultNamesNothing,
               {Quoted(c.defaultName)}) +
           ConfigurationMeant(c.defaultName, doc, c.rows, say.language()) + CommentHint(c.defaultName, say));
  } else if (!defaultListed) {
    r.Warn(say(t::kDefaultMatchesNoRow, {Quoted(c.defaultName)}) + CommentHint(c.defaultName, say));
  }
  if (c.common != kNone && !doc.HasSection(c.common)) {
    r.Warn(say(t::kCommonWithoutSection, {Quoted(c.common)}) + CommentHint(c.common, say));
  }
  TStringList configurationKeys;
  ini.ReadSection(kConfigurationsSection, configurationKeys);
  if (auto cut = r.KeysCut(kConfigurationsSection)) {
    r.Warn(say(t::kConfigurationsCut, {cut->read, cut->all, cut->firstLeftOut, cut->bytes}));
  }
  std::set<std::string> named;
  for (const std::string& key : configurationKeys) {
    if (auto length = r.LengthIfCut(kConfigurationsSection, key)) {
      r.Warn(say.Counted(t::kNameCut, *length, {Quoted(key), std::to_string(kMaxText)}));
    }
    std::string name = ini.ReadString(kConfigurationsSection, key, "");
    if (named.insert(name).second && !doc.HasSection(name)) r.Warn(say(t::kNamedWithoutSection, {Quoted(name)}));
  }
  // Names compare as the profile's sections do, without regard to ASCII case.
  std::set<std::string> reached{FoldAsciiCase(kOptionsSection), FoldAsciiCase(kConfigurationsSection),
                                FoldAsciiCase(c.defaultName), FoldAsciiCase(c.common)};
  for (const std::string& name : named) reached.insert(FoldAsciiCase(name));
  for (std::string_view section : doc.Sections()) {
    if (!reached.count(FoldAsciiCase(std::string(section)))) {
      r.Warn(say(t::kNeverStarted, {Quoted(std::string(section))}));
    }
  }
  return named;
}

// Each configuration a start could run, once, in the order a user meets
// them: each choice as its start runs it, then the Common that start runs.
void ReportConfigurations(Reporter& r, const ListAtStart& c, const std::set<std::string>& named) {
  std::optional<std::pair<std::string, ChoicePlan>> common;
  for (const std::string& name : ChoosableAtStart(c)) {
    ChoicePlan plan = r.Plan(name);
    const bool isRow = std::find(c.rows.begin(), c.rows.end(), name) != c.rows.end();
    r.Configuration(name, name != c.defaultName ? "" : isRow ? t::kRoleDefault : t::kRoleSelectedNotListed, plan,
                    "start");
    for (const StartEvent& e : plan.events) {
      if (!common && e.what() == "common") common.emplace(e.Value("configuration").value_or(""), std::move(plan));
    }
  }
  if (common) r.Configuration(common->first, t::kRoleCommon, common->second, "common");

  std::vector<std::string> sections(named.begin(), named.end());
  sections.insert(sections.begin(), {kOptionsSection, kConfigurationsSection});
  if (c.common != kNone) sections.push_back(c.common);
  r.DuplicateKeys(sections);
}

ProfileReport Finished(const std::ostringstream& head, Reporter& r) {
  std::string text = head.str() + r.out().str();
  if (!r.warnings().empty()) {
    text += "\n" + r.say()(t::kWarnings) + "\n";
    for (const std::string& w : r.warnings()) text += "  " + w + "\n";
  }
  text += "\n" + r.say()(r.boxes() > 0 ? t::kWouldShowBox : t::kWithoutBox) + "\n";
  return {text, r.boxes() > 0 ? 1 : r.warnings().empty() ? 0 : 3};
}

}  // namespace

ProfileReport CheckProfile(const std::string& profile, const ReportLanguage& language, const LaunchWording& boxes,
                           const MachineAsked& machine) {
  const Words say(language);
  RealProfileService service;
  std::ostringstream head;
  const std::string file = FindProfile(service, profile, head, say);
  if (file.empty()) return {head.str(), 2};
  std::shared_ptr<const ProfileDocument> doc = service.Document(file);
  head << say(t::kProfile, {file}) << "\n";

  PlannedMachine here(machine, std::getenv);
  Reporter r(service, file, *doc, say, boxes, here);
  if (auto line = FirstLineNotUtf8(doc->Text())) r.Warn(say(t::kNotUtf8, {std::to_string(*line)}));
  if (doc->Sections().empty()) r.Warn(say(t::kNoSectionAtAll));
  for (const char* key : {kCountdownKey, kShowPauseKey, kStartMinimizedKey, kRememberLastKey}) {
    r.WarnIfNotANumber(kOptionsSection, key);
  }
  for (const std::string& w : UnknownOptionsKeys(*doc, language)) r.Warn(w);
  std::int32_t countdown = r.ini().ReadInteger(kOptionsSection, kCountdownKey, kDefaultCountdown);
  r.Options(countdown);
  if (!CountdownSeconds(countdown)) {
    r.Warn(say(t::kCountdownOutside, {std::to_string(countdown)}));
    r.out() << "\n" << say(t::kRangeCheck) << "\n";
    r.CountBox();
    return Finished(head, r);
  }
  ListAtStart catalogue = ReportRows(r);
  std::set<std::string> named = WarnOfTheCatalogue(r, catalogue, *doc);
  if (LeftHandedNow(here.session()).value_or(false)) {
    std::vector<std::string> chosen(catalogue.rows);
    chosen.push_back(catalogue.defaultName);
    for (const std::string& w : RightHandedByDefault(*doc, chosen, language)) r.Warn(w);
  }
  ReportConfigurations(r, catalogue, named);
  WarnOfOthersHands(r, file);
  return Finished(head, r);
}

}  // namespace vorl
