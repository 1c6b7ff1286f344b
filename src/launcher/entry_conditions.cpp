/*
 * Reads the condition words of a launch entry and tests them against the surroundings.
 * ReadCondition checks a value once and stores it in EntryCondition, so that Holds can rely on a
 * non-empty name list and on hours from 0 to 24. FirstUnmet puts a list of conditions to Holds in
 * order, while NeverHolds needs no surroundings at all.
 */
#include "launcher/entry_conditions.h"

#include <algorithm>

namespace vorl {
namespace {

char LowerChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), LowerChar);
  return out;
}

// A;B;…, empty items passed over; none at all is no list.
std::optional<std::vector<std::string>> Names(std::string_view value) {
  // For "A;;B" the empty item has end equal to start and is skipped. The last item ends at
  // value.size(), which moves start one past it and ends the loop.
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start <= value.size()) {
    std::size_t end = std::min(value.find(';', start), value.size());
    if (end > start) names.emplace_back(value.substr(start, end - start));
    start = end + 1;
  }
  if (names.empty()) return std::nullopt;
  return names;
}

// Two digits at most keep n from overflowing. 24 is accepted so that a span can run to the end of
// the day, as in 18-24.
std::optional<int> Hour(std::string_view digits) {
  if (digits.empty() || digits.size() > 2) return std::nullopt;
  int n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n > 24) return std::nullopt;
  return n;
}

// Host names are compared without their domain and without case, as DNS does.
std::string ShortHostName(std::string_view name) { return Lower(name.substr(0, name.find('.'))); }

// The end hour is outside the span: 22-6 holds at 23 and at 5, but not at 6.
bool InHours(int from, int to, int hour) {
  if (from < to) return hour >= from && hour < to;
  if (from > to) return hour >= from || hour < to;  // past midnight
  return false;
}

}  // namespace

bool IsConditionName(std::string_view name) {
  return std::find(std::begin(kConditionNames), std::end(kConditionNames), name) != std::end(kConditionNames);
}

std::optional<EntryCondition> ReadCondition(std::string_view name, std::string_view value, std::string_view word) {
  EntryCondition c;
  c.word = std::string(word);
  if (name == "desktop" || name == "not-desktop" || name == "host") {
    auto names = Names(value);
    if (!names) return std::nullopt;
    c.kind = name == "desktop" ? ConditionKind::Desktop : name == "host" ? ConditionKind::Host : ConditionKind::NotDesktop;
    c.names = std::move(*names);
    return c;
  }
  if (name == "session") {
    std::string kind = Lower(value);
    if (kind != "x11" && kind != "wayland") return std::nullopt;
    c.kind = ConditionKind::Session;
    // Stored lowered because Holds compares it exactly with SessionKindName.
    c.names = {kind};
    return c;
  }
  if (name == "hours") {
    // Splits at the first dash, so 9-17-18 leaves "17-18" for the second hour, which Hour refuses
    // as too long.
    std::size_t dash = value.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    auto from = Hour(value.substr(0, dash));
    auto to = Hour(value.substr(dash + 1));
    if (!from || !to) return std::nullopt;
    c.kind = ConditionKind::Hours;
    c.fromHour = *from;
    c.toHour = *to;
    return c;
  }
  if (name == "power") {
    if (Lower(value) != "ac") return std::nullopt;
    c.kind = ConditionKind::Power;
    return c;
  }
  return std::nullopt;
}

bool Holds(const EntryCondition& c, Surroundings& here) {
  switch (c.kind) {
    case ConditionKind::Desktop:
    case ConditionKind::NotDesktop: {
      const Session session = here.ThisSession();
      bool named = std::any_of(c.names.begin(), c.names.end(), [&](const std::string& d) { return session.Names(d); });
      // One match is enough for Desktop; NotDesktop needs every listed name to be absent.
      return c.kind == ConditionKind::Desktop ? named : !named;
    }
    case ConditionKind::Session:
      return SessionKindName(here.ThisSession().kind) == c.names.front();
    case ConditionKind::Host: {
      const std::string host = ShortHostName(here.HostName());
      // Without the check for an empty host, a listed name such as ".lan", which shortens to
      // nothing, would match a machine whose name is unknown.
      return std::any_of(c.names.begin(), c.names.end(),
                         [&](const std::string& n) { return !host.empty() && ShortHostName(n) == host; });
    }
    case ConditionKind::Hours:
      return InHours(c.fromHour, c.toHour, here.LocalHour());
    case ConditionKind::Power:
      return here.OnMainsPower();
  }
  return true;
}

// The result points into `conditions`, so it lasts only as long as that vector is unchanged.
const EntryCondition* FirstUnmet(const std::vector<EntryCondition>& conditions, Surroundings& here) {
  for (const EntryCondition& c : conditions) {
    if (!Holds(c, here)) return &c;
  }
  return nullptr;
}

// Trying each hour also finds 24-0, which a test for equal ends would miss.
bool NeverHolds(const EntryCondition& c) {
  if (c.kind != ConditionKind::Hours) return false;
  for (int hour = 0; hour < 24; ++hour) {
    if (InHours(c.fromHour, c.toHour, hour)) return false;
  }
  return true;
}

}  // namespace vorl
