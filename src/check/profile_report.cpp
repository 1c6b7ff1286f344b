#include "check/profile_report.h"

#include <sys/stat.h>

#include <cerrno>

#include <unistd.h>

#include <glib.h>

#include <algorithm>
#include <chrono>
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
#include "platform/shell/open_plan.h"
#include "platform/ini/real_profile_service.h"
#include "platform/session/session_bus.h"
#include "platform_api/session_type.h"
#include "platform/session/session_units.h"
#include "platform/shell/minimize_watcher.h"
#include "platform_api/shell.h"
#include "platform/state/real_last_choice.h"
#include "platform/surroundings/real_surroundings.h"
#include "text/text_limits.h"
#include "profile/catalogue.h"
#include "profile/profile_names.h"

namespace vorl {
namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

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
    out += "      | " + message.substr(start, end - start) + "\n";
    if (end == std::string::npos) return out;
    start = end + 2;
  }
}

std::string Describe(const OpenPlan& plan) {
  switch (plan.kind) {
    case OpenPlan::Kind::Program:
      return "runs " + plan.target;
    case OpenPlan::Kind::DesktopEntry:
      return "desktop entry " + plan.target;
    case OpenPlan::Kind::Document:
      return "document " + plan.target + ", opened with " + plan.ApplicationName() + " (" +
             plan.ApplicationId() + ")";
    case OpenPlan::Kind::Uri:
      return "URI, opened with " + plan.ApplicationName() + " (" + plan.ApplicationId() + ")";
    case OpenPlan::Kind::Refused:
      break;
  }
  return {};
}

// The file name of the program a command line runs, past an env(1) wrapper
// and its assignments.
std::string ProgramOf(const std::vector<std::string>& argv) {
  std::size_t i = 0;
  while (i < argv.size() && std::filesystem::path(argv[i]).filename() == "env") {
    ++i;
    while (i < argv.size() && (argv[i].find('=') != std::string::npos || argv[i].rfind("-", 0) == 0)) ++i;
  }
  return i < argv.size() ? std::filesystem::path(argv[i]).filename().string() : std::string();
}

// The session's own autostart entries, each name once, the user's first:
// the program each starts (its file name), and the entry's path.
std::map<std::string, std::string> AutostartPrograms() {
  std::vector<std::string> folders;
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  if (configHome && *configHome) {
    folders.push_back(configHome);
  } else if (home && *home) {
    folders.push_back(std::string(home) + "/.config");
  }
  const char* dirs = std::getenv("XDG_CONFIG_DIRS");
  std::istringstream list(dirs && *dirs ? dirs : "/etc/xdg");
  for (std::string dir; std::getline(list, dir, ':');) {
    if (!dir.empty()) folders.push_back(dir);
  }
  std::set<std::string> names;
  std::map<std::string, std::string> programs;
  for (const std::string& folder : folders) {
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(folder + "/autostart", error)) {
      if (file.path().extension() != ".desktop" || !names.insert(file.path().filename().string()).second) continue;
      GKeyFile* keys = g_key_file_new();
      if (g_key_file_load_from_file(keys, file.path().c_str(), G_KEY_FILE_NONE, nullptr) &&
          !g_key_file_get_boolean(keys, G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_HIDDEN, nullptr)) {
        char* exec = g_key_file_get_string(keys, G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_EXEC, nullptr);
        char** argv = nullptr;
        if (exec && g_shell_parse_argv(exec, nullptr, &argv, nullptr)) {
          std::string program = ProgramOf(std::vector<std::string>(argv, argv + g_strv_length(argv)));
          if (!program.empty()) programs.emplace(program, file.path().string());
        }
        g_strfreev(argv);
        g_free(exec);
      }
      g_key_file_free(keys);
    }
  }
  return programs;
}

// The options of an entry, as the start will follow them.
std::string DescribeOptions(const EntryOptions& o, const std::string& workspacesHere, bool programBefore) {
  std::vector<std::string> parts;
  for (Awaited what : o.after) {
    if (what == Awaited::Window && !programBefore) {
      parts.push_back("after=window, but no program starts just before it here: nothing to wait for");
      continue;
    }
    std::string about = what == Awaited::Tray      ? "waits for a system tray"
                        : what == Awaited::Network ? "waits for the network"
                                                   : "waits for the first window of the program before it";
    parts.push_back(about + " (at most " + std::to_string(o.timeoutSeconds) + " s, then starts anyway)");
  }
  if (o.delaySeconds > 0) parts.push_back((o.after.empty() ? "waits " : "then ") + std::to_string(o.delaySeconds) + " s");
  if (o.showMode) parts.push_back(*o.showMode == SW_SHOWMINIMIZED ? "minimized" : "normal (not minimized)");
  if (o.workspace) parts.push_back("on workspace " + std::to_string(*o.workspace) + " (" + workspacesHere + ")");
  if (o.optional) parts.push_back("optional: a missing program is passed over without a box");
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : "; ") + part;
  return text;
}

// A value with a ';' in it was likely meant to end in a comment.
std::string CommentHint(const std::string& value) {
  return value.find(';') == std::string::npos
             ? ""
             : " (a comment stands on a line of its own, starting with ';': after a value it is part of the value)";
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
std::string Grounds(const EntryCondition& c, Surroundings& here) {
  switch (c.kind) {
    case ConditionKind::Desktop:
    case ConditionKind::NotDesktop: {
      std::vector<std::string> desktops = here.CurrentDesktops();
      return desktops.empty() ? "XDG_CURRENT_DESKTOP is unset" : "XDG_CURRENT_DESKTOP is " + Listed(desktops);
    }
    case ConditionKind::Session: {
      std::string kind = here.SessionKind();
      return kind.empty() ? "the kind of session cannot be told" : "the session is " + kind;
    }
    case ConditionKind::Host:
      return "this machine is " + Quoted(here.HostName());
    case ConditionKind::Hours:
      return "the hour now is " + std::to_string(here.LocalHour());
    case ConditionKind::Power:
      return here.OnMainsPower() ? "on mains power" : "on battery";
  }
  return {};
}

std::string DescribeConditions(const std::vector<EntryCondition>& conditions, Surroundings& here) {
  std::string text;
  for (const EntryCondition& c : conditions) {
    text += (text.empty() ? "" : "; ") + c.word + (Holds(c, here) ? " holds" : " does not hold") + " (" +
            Grounds(c, here) + ")";
  }
  return text;
}

class Reporter {
 public:
  Reporter(RealProfileService& service, const std::string& file, const ProfileDocument& doc)
      : ini_(service, file), doc_(doc) {}

  void Options(std::int32_t countdown) {
    out_ << "Countdown: " << countdown << "\n";
    out_ << "ShowPause: " << (ini_.ReadBool(kOptionsSection, kShowPauseKey, true) ? "yes" : "no") << "\n";
    out_ << "StartMinimized: " << StartMinimizedHere(ini_.ReadBool(kOptionsSection, kStartMinimizedKey, false))
         << "\n";
    out_ << "RememberLast: " << RememberLastHere() << "\n";
    out_ << "Mouse setting here: " << DescribeMouseRouteHere(std::getenv) << "\n";
    out_ << "Started programs here: " << UnitsHere() << "\n";
  }

  // Where workspace= reaches in this session.
  static std::string WorkspacesHere() {
    const bool wayland = IsWaylandSession(std::getenv);
    const char* sway = std::getenv("SWAYSOCK");
    if (sway && *sway) return "on sway, through its IPC: the program's first new window";
    if (!CanMinimizeHere(std::getenv)) return "ignored here: there is no X display";
    return wayland ? "for X11 programs, through Xwayland on " + std::string(std::getenv("DISPLAY")) +
                         ", where its window manager has workspaces; native Wayland programs are left where they open"
                   : "where the window manager has workspaces, on the X display " + std::string(std::getenv("DISPLAY")) +
                         "; ignored elsewhere";
  }

  // Whether the last choice is kept, where, and what is kept now.
  std::string RememberLastHere() {
    if (!ini_.ReadBool(kOptionsSection, kRememberLastKey, false)) return "no";
    RealLastChoice last(std::getenv);
    if (last.Folder().empty()) return "yes, but there is no home folder to keep it in";
    kept_ = last.Read();
    return "yes, kept in " + last.Folder() + "/last: " + (kept_ ? Quoted(*kept_) : "nothing usable kept yet");
  }
  const std::optional<std::string>& kept() const { return kept_; }

  // Which programs the setting reaches in this session.
  static std::string StartMinimizedHere(bool on) {
    if (!on) return "no";
    const char* sway = std::getenv("SWAYSOCK");
    if (sway && *sway) {
      return "yes: on sway the first window of each program, native and X11 alike, goes to the scratchpad "
             "(sway's minimised state)";
    }
    const bool wayland = IsWaylandSession(std::getenv);
    if (CanMinimizeHere(std::getenv)) {
      const std::string display = std::getenv("DISPLAY");
      return wayland ? "yes, for X11 programs (their first window, through Xwayland on " + display +
                           "); native Wayland programs are left as they are"
                     : "yes (the first window of each program, on the X display " + display + ")";
    }
    return wayland ? "yes, but no program is started minimised here: there is no X display, and native Wayland "
                     "programs are left as they are"
                   : "yes, but no program can be started minimised here (no X display)";
  }

  // Whether the session's user manager will give each program a unit of its own.
  static std::string UnitsHere() {
    if (ProbeSessionBus(std::chrono::milliseconds(1000)) != SessionBus::Answers) {
      return "no unit of their own (no session bus answers)";
    }
    SessionUnits units;
    return units.Available() ? "each in a unit of its own (" + std::string(kScopeNamePattern) + " under app.slice)"
                             : "no unit of their own (no systemd user manager on the session bus)";
  }

  // A number key whose value the chooser cannot read as a number is taken as
  // if it were not there: asked of the reader, with two fallbacks.
  void WarnIfNotANumber(const std::string& section, const std::string& key) {
    const std::string absent = "\x01";
    const std::string value = ini_.ReadString(section, key, absent);
    if (value == absent || ini_.ReadInteger(section, key, 0) != 0 || ini_.ReadInteger(section, key, 1) != 1) return;
    Warn(key + " in [" + section + "] is " + Quoted(value) + ", which is not a number: the default is taken, as if "
         "the key were not there" + CommentHint(value));
  }

  void Configuration(const std::string& name, const std::string& role, bool applyMouse) {
    if (applyMouse && doc_.HasSection(name)) WarnIfNotANumber(name, kSwapMouseKey);
    programBefore_ = false;
    out_ << "\nConfiguration " << Quoted(name) << role;
    if (applyMouse) out_ << ", mouse buttons " << (ReadSwapMouse(ini_, name) ? "swapped" : "normal");
    out_ << ":\n";
    if (!doc_.HasSection(name)) {
      out_ << "  (no such section: nothing is started)\n";
      return;
    }
    TStringList keys = ListLaunchEntries(ini_, name);
    if (keys.empty()) out_ << "  (no entries)\n";
    for (const std::string& key : keys) {
      if (FoldAsciiCase(key) == FoldAsciiCase(kSwapMouseKey)) {
        Warn("key " + Quoted(key) + " of " + Quoted(name) + " is read as SwapMouse, but only " +
             Quoted(kSwapMouseKey) + " spelled so is left out of the entries: it is also taken as a launch entry");
      }
      Entry(name, key);
    }
    WarnIfKeysCut(name, "entries of " + Quoted(name));
  }

  // The key list holds what fits into 8192 bytes; the rest is never read.
  void WarnIfKeysCut(const std::string& section, const std::string& what) {
    TStringList listed;
    ini_.ReadSection(section, listed);
    std::vector<std::string_view> all = doc_.Keys(section);
    if (all.size() <= listed.size()) return;
    Warn("the " + what + " do not all fit into the 8192-byte key list: " + std::to_string(listed.size()) +
         " of " + std::to_string(all.size()) + " are read; the first left out is " +
         Quoted(std::string(all[listed.size()])));
  }

  // Values are read up to 255 bytes; a longer one is cut.
  void WarnIfCut(const std::string& section, const std::string& key, const std::string& what) {
    std::optional<std::string_view> value = doc_.Find(section, key);
    if (value && value->size() > kMaxText) {
      Warn(what + " is " + std::to_string(value->size()) + " bytes long and is cut to " +
           std::to_string(kMaxText));
    }
  }

  void Entry(const std::string& configuration, const std::string& key) {
    std::string value = ini_.ReadString(configuration, key, kNone);
    WarnIfCut(configuration, key, "entry " + Quoted(key) + " of " + Quoted(configuration));
    out_ << "  " << key << ": ";
    const bool programBefore = programBefore_;
    programBefore_ = false;
    if (value == kNone) {
      out_ << "NONE, skipped\n";
      return;
    }
    auto entry = ParseLaunchEntry(value);
    if (!entry) {
      std::string message = MalformedEntryMessage(key, configuration);
      out_ << value << "\n    not started; error box:\n" << BoxLines(message);
      Warn("entry " + Quoted(key) + " of " + Quoted(configuration) + " is malformed");
      ++boxes_;
      return;
    }
    OpenPlan plan = PlanOpen(entry->program, entry->parameters);
    out_ << entry->program << (entry->parameters ? " " + *entry->parameters : "") << "\n";
    const std::string where = "entry " + Quoted(key) + " of " + Quoted(configuration);
    EntryOptions options = ParseEntryOptions(value);
    if (std::string described = DescribeOptions(options, WorkspacesHere(), programBefore); !described.empty()) {
      out_ << "    options: " << described << "\n";
    }
    for (const std::string& word : options.unknown) {
      Warn(where + ": " + Quoted(word) + " is no option; the chooser passes it over");
    }
    for (const std::string& word : options.outOfRange) {
      Warn(where + ": " + Quoted(word) + " is out of range (delay and timeout 0 to 3600, workspace 1 to 1000); "
           "the chooser passes it over");
    }
    for (const std::string& word : options.unreadable) {
      Warn(where + ": the value of " + Quoted(word) + " cannot be read (desktop=, not-desktop= and host= take "
           "names separated by ';', session= x11 or wayland, hours= H1-H2 with H from 0 to 24, power= ac); "
           "the chooser passes it over");
    }
    for (const EntryCondition& c : options.conditions) {
      if (NeverHolds(c)) Warn(where + ": " + Quoted(c.word) + " is an empty span of hours: the entry never starts");
    }
    if (!options.conditions.empty()) {
      out_ << "    conditions: " << DescribeConditions(options.conditions, here_) << "\n";
      if (const EntryCondition* unmet = FirstUnmet(options.conditions, here_)) {
        out_ << "    passed over here and now: " << unmet->word << " does not hold\n";
        return;
      }
    }
    WarnIfAutostarted(plan, where);
    if (plan.kind == OpenPlan::Kind::Refused && options.optional && OptionalPassesOver(plan.refusal)) {
      out_ << "    result " << plan.refusal << " (" << shell_result::Meaning(plan.refusal)
           << "); optional, so passed over at once, without a box\n";
      return;
    }
    if (plan.kind == OpenPlan::Kind::Refused) {
      std::string box = plan.refusal == shell_result::kNoAssociation
                ? NoAssociationMessage(entry->program)
                : ShellErrorMessage(plan.refusal, entry->program);
      out_ << "    result " << plan.refusal << " (" << shell_result::Meaning(plan.refusal) << "); error box:\n"
           << BoxLines(box);
      ++boxes_;
      return;
    }
    programBefore_ = true;
    out_ << "    " << Describe(plan);
    if (plan.kind == OpenPlan::Kind::Program) {
      out_ << (plan.arguments.size() > 1 ? ", arguments:" + Arguments(plan.arguments, 1) : ", no arguments");
    }
    if (plan.kind == OpenPlan::Kind::DesktopEntry) {
      out_ << (plan.arguments.empty() ? ", no files" : ", with:" + Arguments(plan.arguments, 0));
    }
    out_ << "\n";
  }

  // A program the session's autostart also starts would run twice.
  void WarnIfAutostarted(const OpenPlan& plan, const std::string& where) {
    if (plan.kind != OpenPlan::Kind::Program && plan.kind != OpenPlan::Kind::DesktopEntry) return;
    if (!autostart_) autostart_ = AutostartPrograms();
    std::string program = ProgramOf(plan.arguments);
    if (plan.kind == OpenPlan::Kind::DesktopEntry) {
      const char* executable = plan.application ? g_app_info_get_executable(plan.application.get()) : nullptr;
      program = ProgramOf({executable ? executable : ""});
    }
    auto it = autostart_->find(program);
    if (program.empty() || it == autostart_->end()) return;
    Warn(where + " starts " + Quoted(program) + ", which the session's autostart entry " + it->second +
         " starts too: it would run twice");
  }

  void DuplicateKeys(const std::vector<std::string>& sections) {
    for (const std::string& section : sections) {
      std::map<std::string, int> counts;
      for (std::string_view key : doc_.Keys(section)) ++counts[FoldAsciiCase(key)];
      for (const auto& [key, count] : counts) {
        if (count > 1) {
          Warn("key " + Quoted(key) + " stands " + std::to_string(count) + " times in [" +
               section + "]; only the first value is read");
        }
      }
    }
  }

  void Warn(const std::string& text) {
    if (std::find(warnings_.begin(), warnings_.end(), text) == warnings_.end()) warnings_.push_back(text);
  }
  std::ostringstream& out() { return out_; }
  const TIniFile& ini() const { return ini_; }
  int boxes() const { return boxes_; }
  void CountBox() { ++boxes_; }
  const std::vector<std::string>& warnings() const { return warnings_; }

 private:
  TIniFile ini_;
  const ProfileDocument& doc_;
  RealSurroundings here_{std::getenv};
  std::ostringstream out_;
  std::vector<std::string> warnings_;
  bool programBefore_ = false;  // the entry before starts a program
  std::optional<std::string> kept_;
  std::optional<std::map<std::string, std::string>> autostart_;
  int boxes_ = 0;
};

std::string Mode(mode_t mode) {
  return std::to_string((mode >> 6) & 7) + std::to_string((mode >> 3) & 7) + std::to_string(mode & 7);
}

// Another user who owns or may write the profile, or its folder, decides
// what the chooser starts at your login.
void WarnOfOthersHands(Reporter& r, const std::string& file) {
  std::string dir = std::filesystem::path(file).parent_path().string();
  if (dir.empty()) dir = ".";
  const std::pair<std::string, std::string> places[] = {{"the profile", file}, {"the profile's folder " + dir, dir}};
  for (const auto& [what, path] : places) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) continue;
    if (st.st_uid != getuid() && st.st_uid != 0) {
      r.Warn(what + " belongs to another user (uid " + std::to_string(st.st_uid) + ")");
    }
    // A sticky folder such as /tmp keeps others from replacing the file.
    bool stickyDir = S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX);
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) && !stickyDir) {
      r.Warn(what + " can be written by other users (mode " + Mode(st.st_mode) + ")");
    }
  }
}

// Why the chooser would not read `path`; empty when it would.
std::string WhyUnreadable(RealProfileService& service, const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) {
    switch (errno) {
      case ELOOP: return "a symbolic link that loops";
      case EACCES: return "in a folder you may not enter";
      default: return "not there";
    }
  }
  if (!S_ISREG(st.st_mode)) return "not a regular file";
  if (static_cast<unsigned long long>(st.st_size) > kMaxProfileBytes) {
    return "larger than " + std::to_string(kMaxProfileBytes >> 20) + " MiB, the most a profile may be";
  }
  if (access(path.c_str(), R_OK) != 0) return "a file you may not read";
  return service.Document(path) ? "" : "cannot be read";
}

// Where the profile was looked for and which one is read: its path, or
// empty with the head saying why there is none.
std::string FindProfile(RealProfileService& service, const std::string& profile, std::ostringstream& head) {
  // A name given is a path, even without a directory.
  std::string file = profile.empty() || profile.find('/') != std::string::npos ? profile : "./" + profile;
  if (profile.empty()) {
    head << "Looked for the profile in:\n";
    for (const std::string& path : ProfileSearchPaths(kProfileFileName)) {
      std::string why = WhyUnreadable(service, path);
      head << "  " << path << " (" << (why.empty() ? "read" : why) << ")\n";
      if (why.empty() && file.empty()) file = path;
    }
  }
  if (!file.empty() && service.Document(file)) return file;
  std::string why = file.empty() ? "" : WhyUnreadable(service, file);
  if (profile.empty()) {
    const std::vector<std::string> paths = ProfileSearchPaths(kProfileFileName);
    head << "No profile found: the chooser would count down from 10 over an empty list.\n";
    if (!paths.empty()) {
      head << "To make one, start from the example:\n  mkdir -p " << std::filesystem::path(paths.front()).parent_path().string()
           << " && cp " << kExampleProfile << " " << paths.front() << "\nthen edit it and run vorlcheck again.\n";
    }
  } else {
    head << "Cannot read " + profile + ": " + (why.empty() ? "cannot be read" : why) + ".\n";
  }
  return {};
}

struct Catalogue {
  std::string common, defaultName, selectedAtStart;
  std::vector<std::string> rows;
};

// The rows as the window shows them, with the one highlighted at start.
Catalogue ReportRows(Reporter& r) {
  const TIniFile& ini = r.ini();
  Catalogue c;
  c.common = ini.ReadString(kOptionsSection, kCommonKey, kNone);
  c.defaultName = ini.ReadString(kOptionsSection, kDefaultKey, kNone);
  r.out() << "Common: " << c.common << (c.common == kNone ? " (none)" : "") << "\n";
  r.out() << "Default: " << c.defaultName << "\n";
  std::int16_t defaultRow = 0;
  LoadCatalogue(ini, c.common, c.defaultName, [&](const std::string& row) { c.rows.push_back(row); }, defaultRow);
  c.selectedAtStart = c.defaultName;
  if (r.kept()) {
    auto row = std::find(c.rows.begin(), c.rows.end(), *r.kept());
    if (row != c.rows.end()) {
      defaultRow = static_cast<std::int16_t>(row - c.rows.begin());
      c.selectedAtStart = *row;
    } else {
      r.out() << "The kept choice " << Quoted(*r.kept()) << " is no row now: Default stands.\n";
    }
  }
  r.out() << "\nRows:\n";
  if (c.rows.empty()) r.out() << "  (none)\n";
  for (std::size_t i = 0; i < c.rows.size(); ++i) {
    r.out() << "  " << i + 1 << ". " << c.rows[i]
            << (static_cast<std::int16_t>(i) == defaultRow ? "   <- highlighted" : "") << "\n";
  }
  r.out() << "Selected at start: " << c.selectedAtStart
          << (c.selectedAtStart != c.defaultName ? " (the last choice)" : "") << "\n";
  return c;
}

// Default and [Configurations] as the chooser reads them; the names listed.
std::set<std::string> WarnOfTheCatalogue(Reporter& r, const Catalogue& c, const ProfileDocument& doc) {
  const TIniFile& ini = r.ini();
  bool defaultListed = false;
  for (const std::string& row : c.rows) defaultListed |= row == c.defaultName && row != c.common;
  if (c.common != kNone && c.defaultName == c.common) {
    r.Warn("Default " + Quoted(c.defaultName) + " is also Common: its programs start twice when nobody chooses");
  }
  const bool noDefault = ini.ReadString(kOptionsSection, kDefaultKey, "\x01") == "\x01";
  if (noDefault && !doc.HasSection(c.defaultName)) {
    r.Warn("there is no Default: the first row is highlighted, but when the count ends no configuration starts" +
           std::string(c.common != kNone ? " (only Common)" : "") + "; to start one, add Default=NAME to [Options]" +
           (c.rows.empty() ? "" : ", for example Default=" + c.rows.front()));
  } else if (!defaultListed) {
    r.Warn("Default " + Quoted(c.defaultName) + " matches no row; waiting starts it all the same" +
           CommentHint(c.defaultName));
  }
  if (c.common != kNone && !doc.HasSection(c.common)) {
    r.Warn("Common " + Quoted(c.common) + " has no section: nothing is started after a choice" +
           CommentHint(c.common));
  }
  TStringList configurationKeys;
  ini.ReadSection(kConfigurationsSection, configurationKeys);
  r.WarnIfKeysCut(kConfigurationsSection, "configurations");
  std::set<std::string> named;
  for (const std::string& key : configurationKeys) {
    r.WarnIfCut(kConfigurationsSection, key, "the configuration name under key " + Quoted(key));
    std::string name = ini.ReadString(kConfigurationsSection, key, "");
    if (named.insert(name).second && !doc.HasSection(name)) {
      r.Warn("[Configurations] names " + Quoted(name) + ", which has no section");
    }
  }
  // Names compare as the profile's sections do, without regard to ASCII case.
  std::set<std::string> reached{FoldAsciiCase(kOptionsSection), FoldAsciiCase(kConfigurationsSection),
                                FoldAsciiCase(c.defaultName), FoldAsciiCase(c.common)};
  for (const std::string& name : named) reached.insert(FoldAsciiCase(name));
  for (std::string_view section : doc.Sections()) {
    if (!reached.count(FoldAsciiCase(std::string(section)))) {
      r.Warn("section " + Quoted(std::string(section)) +
             " is named by no row of [Configurations], nor by Default or Common: it is never started");
    }
  }
  return named;
}

// Each configuration a start could run, once, in the order a user meets them.
void ReportConfigurations(Reporter& r, const Catalogue& c, const std::set<std::string>& named) {
  std::set<std::string> reported;
  for (const std::string& row : c.rows) {
    if (reported.insert(row).second) r.Configuration(row, row == c.defaultName ? " (default)" : "", true);
  }
  if (reported.insert(c.defaultName).second) r.Configuration(c.defaultName, " (selected at start, not listed)", true);
  if (c.common != kNone) r.Configuration(c.common, " (Common, started after every choice)", false);

  std::vector<std::string> sections(named.begin(), named.end());
  sections.insert(sections.begin(), {kOptionsSection, kConfigurationsSection});
  if (c.common != kNone) sections.push_back(c.common);
  r.DuplicateKeys(sections);
}

ProfileReport Finished(const std::ostringstream& head, Reporter& r) {
  std::string text = head.str() + r.out().str();
  if (!r.warnings().empty()) {
    text += "\nWarnings:\n";
    for (const std::string& w : r.warnings()) text += "  " + w + "\n";
  }
  text += r.boxes() > 0 ? "\nA start would show an error box.\n" : "\nIt would start without an error box.\n";
  return {text, r.boxes() > 0 ? 1 : 0};
}

}  // namespace

ProfileReport CheckProfile(const std::string& profile) {
  RealProfileService service;
  std::ostringstream head;
  const std::string file = FindProfile(service, profile, head);
  if (file.empty()) return {head.str(), 2};
  std::shared_ptr<const ProfileDocument> doc = service.Document(file);
  head << "Profile: " << file << "\n";

  Reporter r(service, file, *doc);
  if (auto line = FirstLineNotUtf8(doc->Text())) {
    r.Warn("the profile is not UTF-8 (line " + std::to_string(*line) +
           " is the first that is not): names and programs with such bytes may not show or start as written; "
           "save it as UTF-8");
  }
  for (const char* key : {kCountdownKey, kShowPauseKey, kStartMinimizedKey, kRememberLastKey}) {
    r.WarnIfNotANumber(kOptionsSection, key);
  }
  std::int32_t countdown = r.ini().ReadInteger(kOptionsSection, kCountdownKey, kDefaultCountdown);
  r.Options(countdown);
  if (countdown < 0 || countdown > 65535) {
    r.Warn("Countdown " + std::to_string(countdown) + " is outside 0 to 65535");
    r.out() << "\nThe chooser shows \"Range check error.\" and then an empty window that starts nothing.\n";
    r.CountBox();
    return Finished(head, r);
  }
  Catalogue catalogue = ReportRows(r);
  std::set<std::string> named = WarnOfTheCatalogue(r, catalogue, *doc);
  ReportConfigurations(r, catalogue, named);
  WarnOfOthersHands(r, file);
  return Finished(head, r);
}

}  // namespace vorl
