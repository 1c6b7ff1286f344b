/*
 * Turns likely slips in a profile into warnings or hints for the report. NearestOf is the shared
 * core: it scores a typed word against known ones with Slips and answers only when one is close
 * but not the same. The checks of [Options] keys, entry options and Default append that answer
 * through Meant, while those of desktop names and SwapMouse make plain comparisons instead.
 * Nothing is kept between calls but constant word lists.
 */
#include "check/first_mistakes.h"

#include <algorithm>

#include "launcher/entry_conditions.h"
#include "launcher/entry_options.h"
#include "profile/profile_names.h"
#include "text/filled_in.h"

namespace vorl {
namespace {

namespace t = report_text;

// ASCII only: the bytes of other UTF-8 letters pass unchanged. Slips counts bytes too, so a
// left-out "é" costs two slips, not one.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Letters left out, added, changed or two swapped, in any case.
std::size_t Slips(std::string_view a, std::string_view b) {
  // d[i][j] is the fewest slips between the first i bytes of a and the first j of b. Row and
  // column 0 stand for an empty side, where each byte of the other is one slip.
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t changed = Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + changed});
      // Two swapped neighbours cost one slip here. "hsot" for "host" would otherwise count as two
      // changed letters, too many for NearestOf to accept in a four-letter word.
      if (i > 1 && j > 1 && Lower(a[i - 1]) == Lower(b[j - 2]) && Lower(a[i - 2]) == Lower(b[j - 1])) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[a.size()][b.size()];
}

bool SameInAnyCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string Say(const ReportLanguage& language, const char* text, std::initializer_list<std::string_view> values) {
  return FilledIn(language(text, kNoCount), values);
}

std::string Meant(const ReportLanguage& language, const std::string& meant) {
  return Say(language, t::kSemicolon, {}) + Say(language, t::kDidYouMean, {meant});
}

// The names of desktops as XDG registers them, and the compositors this
// program knows by name.
const std::vector<std::string>& XdgDesktops() {
  static const std::vector<std::string> names{
      "GNOME", "GNOME-Classic", "GNOME-Flashback", "KDE",   "LXDE", "LXQt",     "MATE", "Razor",   "ROX",
      "TDE",   "Unity",         "XFCE",            "EDE",   "Cinnamon", "Pantheon", "Budgie", "Enlightenment",
      "DDE",   "Endless",       "Old",             "COSMIC", "sway", "i3"};
  return names;
}

}  // namespace

std::optional<std::string> NearestOf(std::string_view typed, const std::vector<std::string>& known) {
  std::optional<std::string> best;
  // Starts one above the limit, since only a smaller count is taken below. Up to 7 bytes typed
  // allow one slip, 8 or more allow two: "defalt" has 6, so the limit is 1 and this starts at 2.
  // On a tie the earlier name stays.
  std::size_t fewest = std::max<std::size_t>(1, std::min<std::size_t>(2, typed.size() / 4)) + 1;
  for (const std::string& name : known) {
    // A match in any case ends the search with no answer, even if an earlier name was already
    // found near.
    if (SameInAnyCase(typed, name)) return std::nullopt;
    const std::size_t slips = Slips(typed, name);
    if (slips < fewest) fewest = slips, best = name;
  }
  return best;
}

std::vector<std::string> UnknownOptionsKeys(const ProfileDocument& doc, const ReportLanguage& language) {
  static const std::vector<std::string> keys{kCountdownKey, kShowPauseKey,       kDefaultKey,
                                             kCommonKey,    kStartMinimizedKey, kRememberLastKey};
  std::vector<std::string> warnings;
  for (std::string_view key : doc.Keys(kOptionsSection)) {
    if (std::any_of(keys.begin(), keys.end(), [&](const std::string& k) { return SameInAnyCase(key, k); })) continue;
    std::string warning = Say(language, t::kUnknownOptionsKey, {Quoted(key)});
    if (auto meant = NearestOf(key, keys)) warning += Meant(language, *meant);
    warnings.push_back(warning);
  }
  return warnings;
}

std::string OptionMeant(std::string_view word, const ReportLanguage& language) {
  static const std::vector<std::string> words(std::begin(kOptionWords), std::end(kOptionWords));
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all(std::begin(kOptionNames), std::end(kOptionNames));
    all.insert(all.end(), std::begin(kConditionNames), std::end(kConditionNames));
    return all;
  }();
  const std::size_t equals = word.find('=');
  if (equals == std::string_view::npos) {
    auto meant = NearestOf(word, words);
    return meant ? Meant(language, *meant) : std::string();
  }
  // Only the part before the '=' is compared; the value is carried over as typed, so "desktp=KDE"
  // becomes "desktop=KDE".
  auto meant = NearestOf(word.substr(0, equals), names);
  return meant ? Meant(language, *meant + std::string(word.substr(equals))) : std::string();
}

std::vector<std::string> DesktopNamesMisspelt(const std::string& key, const std::string& configuration,
                                              const EntryOptions& options, const ReportLanguage& language) {
  std::vector<std::string> warnings;
  for (const EntryCondition& condition : options.conditions) {
    if (condition.kind != ConditionKind::Desktop && condition.kind != ConditionKind::NotDesktop) continue;
    for (const std::string& name : condition.names) {
      for (const std::string& xdg : XdgDesktops()) {
        // Reports a difference in case alone, as "kde" for "KDE". A name with other letters may be
        // a desktop this list lacks, so it gets no warning.
        if (name != xdg && SameInAnyCase(name, xdg)) {
          warnings.push_back(Say(language, t::kDesktopNameSpelled, {key, configuration, xdg, Quoted(name)}));
        }
      }
    }
  }
  return warnings;
}

std::string ConfigurationMeant(std::string_view name, const ProfileDocument& doc, const std::vector<std::string>& rows,
                               const ReportLanguage& language) {
  std::vector<std::string> known(rows);
  for (std::string_view section : doc.Sections()) {
    if (!SameInAnyCase(section, kOptionsSection) && !SameInAnyCase(section, kConfigurationsSection)) {
      known.emplace_back(section);
    }
  }
  // Names are compared exactly: "office" is a slip for "Office" too.
  for (const std::string& k : known) {
    if (k != name && SameInAnyCase(k, name)) return Meant(language, k);
  }
  // NearestOf answers none for a name equal in any case, so the loop above has to come first. Rows
  // stand before sections in the list, so a row wins a tie.
  auto meant = NearestOf(name, known);
  return meant ? Meant(language, *meant) : std::string();
}

std::vector<std::string> RightHandedByDefault(const ProfileDocument& doc, const std::vector<std::string>& configurations,
                                              const ReportLanguage& language) {
  std::vector<std::string> warnings, seen;
  for (const std::string& name : configurations) {
    // The Default is often a row as well; `seen` keeps it from being warned of twice.
    if (std::find(seen.begin(), seen.end(), name) != seen.end() || !doc.HasSection(name)) continue;
    seen.push_back(name);
    // The key's presence is enough, whatever its value.
    if (doc.Find(name, kSwapMouseKey)) continue;
    warnings.push_back(Say(language, t::kRightHandedByDefault, {Quoted(name), name}));
  }
  return warnings;
}

}  // namespace vorl
