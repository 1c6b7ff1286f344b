#pragma once
// The words of a launch entry that say where and when it belongs: on which
// desktops, kind of session, machines, hours and power. An entry whose
// conditions are not all met is passed over when its turn comes.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform_api/surroundings.h"

namespace vorl {

enum class ConditionKind { Desktop, NotDesktop, Session, Host, Hours, Power };

struct EntryCondition {
  ConditionKind kind = ConditionKind::Desktop;
  std::string word;                // as written, for the record
  std::vector<std::string> names;  // desktops or hosts; the session kind, lowered
  int fromHour = 0;                // hours: from fromHour:00 to before toHour:00
  int toHour = 0;
  bool operator==(const EntryCondition&) const = default;
};

// The names of the condition words, as an entry writes them before `=`.
inline constexpr std::string_view kConditionNames[] = {"desktop", "not-desktop", "session", "host", "hours", "power"};

// Whether `name` (lowered) is the name of a condition word.
bool IsConditionName(std::string_view name);
// The condition of one word, `name=value` with the name lowered and the
// value as written; none when its value cannot be read.
std::optional<EntryCondition> ReadCondition(std::string_view name, std::string_view value, std::string_view word);

bool Holds(const EntryCondition& condition, Surroundings& here);
// The first condition that does not hold here and now; null when all do.
const EntryCondition* FirstUnmet(const std::vector<EntryCondition>& conditions, Surroundings& here);
// An hours span that no hour is in (hours=9-9).
bool NeverHolds(const EntryCondition& condition);

}  // namespace vorl
