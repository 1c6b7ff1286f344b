#pragma once
// The words after a launch entry's closing double quote: when and how its
// program starts. They never change what is started.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "launcher/entry_conditions.h"
#include "platform_api/waits.h"

namespace vorl {

const char* AwaitedName(Awaited what);

inline constexpr int kMaxDelaySeconds = 3600;
inline constexpr int kMaxTimeoutSeconds = 3600;
inline constexpr int kDefaultTimeoutSeconds = 30;
inline constexpr int kMaxWorkspace = 1000;

// The option words ParseEntryOptions reads: the bare ones, and the names of
// those written name=value (the condition words' are kConditionNames).
inline constexpr std::string_view kOptionWords[] = {"minimized", "normal", "optional"};
inline constexpr std::string_view kOptionNames[] = {"after", "delay", "timeout", "workspace"};

struct EntryOptions {
  int delaySeconds = 0;
  std::vector<Awaited> after;  // in the order given, each once
  int timeoutSeconds = kDefaultTimeoutSeconds;
  std::optional<int> showMode;   // SW_SHOW or SW_SHOWMINIMIZED; none: StartMinimized says
  std::optional<int> workspace;  // 1-based
  bool optional = false;
  std::vector<EntryCondition> conditions;  // all must hold, or the entry is passed over
  // Passed over by the chooser, named by vorlcheck.
  std::vector<std::string> unknown;
  std::vector<std::string> outOfRange;  // a delay=, timeout= or workspace= whose number is not allowed
  std::vector<std::string> unreadable;  // a condition whose value cannot be read

  bool Waits() const { return delaySeconds > 0 || !after.empty(); }
};

// From a launch entry's whole value; a value without options gives the defaults.
EntryOptions ParseEntryOptions(std::string_view value);

// Whether an `optional` entry is passed over for this result of its open
// request: its program is not there (no file, no folder, nobody opens it).
bool OptionalPassesOver(std::uint16_t result);

}  // namespace vorl
