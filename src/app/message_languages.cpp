/*
 * Turns the locale variables into a list of language names; the first non-empty variable decides
 * whether LANGUAGE counts at all.
 */
#include "app/message_languages.h"

#include <string_view>

namespace vorl {
namespace {

std::string WithoutCodeset(std::string_view name) { return std::string(name.substr(0, name.find_first_of(".@"))); }

// The prefix test makes "C.UTF-8" count as C too.
bool IsC(std::string_view name) { return name.empty() || name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0; }

}  // namespace

std::vector<std::string> MessageLanguages(const EnvLookup& env) {
  std::string_view locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = env(name);
    if (value && *value) {
      locale = value;
      break;
    }
  }
  if (IsC(locale)) return {};
  std::vector<std::string> languages;
  const char* list = env("LANGUAGE");
  // "de::fr" gives "de" and "fr": the empty entry between the colons is dropped.
  for (std::string_view rest = list ? list : ""; !rest.empty();) {
    const std::size_t colon = rest.find(':');
    if (std::string_view entry = rest.substr(0, colon); !entry.empty()) languages.push_back(WithoutCodeset(entry));
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
  }
  // Also reached when LANGUAGE holds nothing but colons.
  if (languages.empty()) languages.push_back(WithoutCodeset(locale));
  return languages;
}

}  // namespace vorl
