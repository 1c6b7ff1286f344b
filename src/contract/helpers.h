#pragma once
// What the chooser and its helper programs say to each other, defined once
// for both sides: the helpers' names, command lines, requests and limits,
// and the program part of their units.
#include <sys/types.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace vorl::contract {

// The helpers, installed beside each other in libexec/vorlboot.
inline constexpr const char* kMinimizeHelper = "vorlboot-minimize";
inline constexpr const char* kButtonsHelper = "vorlboot-buttons";
inline constexpr const char* kAutostartHelper = "vorlboot-autostart";
inline constexpr const char* kWorkspaceHelper = "vorlboot-workspace";
inline constexpr const char* kChooser = "vorlboot";
// The chooser's window, which vorlboot runs in its place where one is needed.
inline constexpr const char* kChooserWindow = "vorlboot-chooser";

// vorlboot-minimize [--limit-ms N]: gives up on a program that shows no
// window within N ms.
inline constexpr std::chrono::milliseconds kMinimizeLimit{30000};
inline constexpr const char* kLimitFlag = "--limit-ms";

inline std::vector<std::string> MinimizeCommand(const std::string& path, std::chrono::milliseconds limit) {
  return {path, kLimitFlag, std::to_string(limit.count())};
}

inline std::chrono::milliseconds MinimizeLimitFrom(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], kLimitFlag) == 0) return std::chrono::milliseconds(std::atol(argv[i + 1]));
  }
  return kMinimizeLimit;
}

// On its standard input, one line per program whose first window it looks
// after: "PID STARTUP-ID iconic|normal [desktop=N] [tell]", "-" for no id.
struct MinimizeRequest {
  pid_t pid = 0;
  std::string startupId;  // may be empty
  bool iconify = true;
  std::optional<unsigned> desktop;  // 0-based, as the window manager counts
  bool tellShown = false;           // answer with an AnswerLine once it is mapped
  std::optional<long> limitMs;      // this program's own limit, in place of the helper's
};

// The longest a program's own limit may be: the longest an entry waits.
inline constexpr long kLongestRequestLimitMs = 3600L * 1000;

inline std::string RequestLine(const MinimizeRequest& request) {
  std::string line = std::to_string(request.pid) + " " + (request.startupId.empty() ? "-" : request.startupId) +
                     (request.iconify ? " iconic" : " normal");
  if (request.desktop) line += " desktop=" + std::to_string(*request.desktop);
  if (request.tellShown) line += " tell";
  if (request.limitMs) line += " limit=" + std::to_string(*request.limitMs);
  return line + "\n";
}

// A line without its line end; none when it names no process.
inline std::optional<MinimizeRequest> ParseRequestLine(const std::string& line) {
  std::istringstream in(line);
  long pid = 0;
  if (!(in >> pid) || pid <= 0) return std::nullopt;
  MinimizeRequest request;
  request.pid = static_cast<pid_t>(pid);
  in >> request.startupId;
  if (request.startupId == "-") request.startupId.clear();
  for (std::string word; in >> word;) {
    if (word == "normal") request.iconify = false;
    if (word == "iconic") request.iconify = true;
    if (word == "tell") request.tellShown = true;
    if (word.rfind("desktop=", 0) == 0) {
      char* end = nullptr;
      unsigned long n = std::strtoul(word.c_str() + 8, &end, 10);
      if (end && *end == '\0' && end != word.c_str() + 8 && n < 100000) request.desktop = static_cast<unsigned>(n);
    }
    if (word.rfind("limit=", 0) == 0) {
      char* end = nullptr;
      long n = std::strtol(word.c_str() + 6, &end, 10);
      if (end && *end == '\0' && end != word.c_str() + 6 && n > 0 && n <= kLongestRequestLimitMs) request.limitMs = n;
    }
  }
  return request;
}

// The helper's answer on the same socket, for a request with tell: "shown
// PID" once the window is mapped, or "missed PID" when none came within the limit.
struct ShownAnswer {
  pid_t pid = 0;
  bool shown = false;
};

inline std::string AnswerLine(const ShownAnswer& answer) {
  return std::string(answer.shown ? "shown " : "missed ") + std::to_string(answer.pid) + "\n";
}

inline std::optional<ShownAnswer> ParseAnswerLine(const std::string& line) {
  std::istringstream in(line);
  std::string word;
  long pid = 0;
  if (!(in >> word >> pid) || (word != "shown" && word != "missed") || pid <= 0) return std::nullopt;
  return ShownAnswer{static_cast<pid_t>(pid), word == "shown"};
}

// vorlboot-workspace [--limit-ms N], on sway and on KWin: "PID WORKSPACE",
// "PID scratchpad" (sway), "PID minimized" and "PID tell" (KWin) lines on its
// standard input, the workspace counted from 1; a program with tell is
// answered on the same socket as the minimise helper answers. On sway the program's first new
// window is moved there; the scratchpad is sway's minimised state: out of
// sight until the user asks for it. On KWin the program's windows are placed
// as they appear, before they show.
inline constexpr const char* kScratchpad = "scratchpad";
inline constexpr const char* kMinimized = "minimized";
inline constexpr const char* kTell = "tell";
// What one line asks for a program's windows.
enum class WorkspaceAsk {
  Workspace,   // onto `workspace`
  Scratchpad,  // out of sight, sway's minimised state
  Minimized,
  TellShown,   // answer once its first window shows
};
struct WorkspaceRequest {
  pid_t pid = 0;
  WorkspaceAsk ask = WorkspaceAsk::Workspace;
  int workspace = 0;  // counted from 1; only with WorkspaceAsk::Workspace
  bool operator==(const WorkspaceRequest&) const = default;
};

inline std::string WorkspaceRequestLine(const WorkspaceRequest& request) {
  std::string place;
  switch (request.ask) {
    case WorkspaceAsk::Workspace: place = std::to_string(request.workspace); break;
    case WorkspaceAsk::Scratchpad: place = kScratchpad; break;
    case WorkspaceAsk::Minimized: place = kMinimized; break;
    case WorkspaceAsk::TellShown: place = kTell; break;
  }
  return std::to_string(request.pid) + " " + place + "\n";
}

inline std::optional<WorkspaceRequest> ParseWorkspaceRequestLine(const std::string& line) {
  std::istringstream in(line);
  long pid = 0;
  std::string place;
  if (!(in >> pid >> place) || pid <= 0) return std::nullopt;
  WorkspaceRequest request{.pid = static_cast<pid_t>(pid)};
  if (place == kScratchpad) request.ask = WorkspaceAsk::Scratchpad;
  if (place == kMinimized) request.ask = WorkspaceAsk::Minimized;
  if (place == kTell) request.ask = WorkspaceAsk::TellShown;
  if (request.ask != WorkspaceAsk::Workspace) return request;
  long workspace = 0;
  std::istringstream number(place);
  if (!(number >> workspace) || !number.eof() || workspace < 1 || workspace > 100000) return std::nullopt;
  request.workspace = static_cast<int>(workspace);
  return request;
}

// vorlboot-buttons swapped|normal
inline constexpr const char* kButtonsSwapped = "swapped";
inline constexpr const char* kButtonsNormal = "normal";
inline const char* ButtonsArgument(bool swap) { return swap ? kButtonsSwapped : kButtonsNormal; }

// The program parts of the helpers' own units, next to the programs'.
inline constexpr const char* kMinimizeHelperUnitId = "minimize_helper";
inline constexpr const char* kButtonsHelperUnitId = "buttons_helper";
inline constexpr const char* kWorkspaceHelperUnitId = "workspace_helper";

}  // namespace vorl::contract
