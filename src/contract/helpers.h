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
inline constexpr const char* kChooser = "vorlboot";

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

// On its standard input, one line per program started minimised.
struct MinimizeRequest {
  pid_t pid = 0;
  std::string startupId;  // may be empty
};

inline std::string RequestLine(const MinimizeRequest& request) {
  return std::to_string(request.pid) + " " + request.startupId + "\n";
}

// A line without its line end; none when it names no process.
inline std::optional<MinimizeRequest> ParseRequestLine(const std::string& line) {
  std::istringstream in(line);
  long pid = 0;
  if (!(in >> pid) || pid <= 0) return std::nullopt;
  MinimizeRequest request{static_cast<pid_t>(pid), {}};
  in >> request.startupId;
  return request;
}

// vorlboot-buttons swapped|normal
inline constexpr const char* kButtonsSwapped = "swapped";
inline constexpr const char* kButtonsNormal = "normal";
inline const char* ButtonsArgument(bool swap) { return swap ? kButtonsSwapped : kButtonsNormal; }

// The program parts of the helpers' own units, next to the programs'.
inline constexpr const char* kMinimizeHelperUnitId = "minimize_helper";
inline constexpr const char* kButtonsHelperUnitId = "buttons_helper";

}  // namespace vorl::contract
