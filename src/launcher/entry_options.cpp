/*
 * Splits what follows the last quote of a launch entry into words and sorts each into an option, a
 * condition or one of three lists of words it could not use. Keywords are matched on a lowered
 * copy, while conditions and those lists get the word as written. A refused word changes no option
 * and the words after it are still read, so of several valid delays or show modes the last one
 * wins.
 */
#include "launcher/entry_options.h"

#include <algorithm>

#include "platform_api/shell.h"
#include "text/text_limits.h"

namespace vorl {
namespace {

std::string Lower(std::string_view word) {
  std::string out(word);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Plain decimal digits within [low, high]; a sign, a blank or a huge number is none.
std::optional<int> Number(std::string_view digits, int low, int high) {
  // At most nine digits keep n below 1000000000, so the sum cannot overflow before the range is
  // tested.
  if (digits.empty() || digits.size() > 9) return std::nullopt;
  int n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n < low || n > high) return std::nullopt;
  return n;
}

// The words are views, so the text passed in must outlive them.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

}  // namespace

const char* AwaitedName(Awaited what) {
  switch (what) {
    case Awaited::Tray: return "tray";
    case Awaited::Network: return "network";
    case Awaited::Window: return "window";
  }
  return "tray";
}

EntryOptions ParseEntryOptions(std::string_view value) {
  EntryOptions options;
  // The same text the program is read from: the options follow its last quote.
  std::string text = CutText(value);
  std::size_t lastQuote = text.rfind('"');
  // A text without a quote gives the default options, whatever words it holds.
  if (lastQuote == std::string::npos) return options;
  for (std::string_view original : Words(std::string_view(text).substr(lastQuote + 1))) {
    // Lowering swaps single bytes, so a position found in word fits original too; the condition
    // branch relies on this.
    std::string word = Lower(original);
    std::size_t equals = word.find('=');
    // Without a '=' the name is the whole word, which is why the branches below test equals as
    // well: a bare "delay" is unknown, not a delay without a number.
    std::string name = word.substr(0, equals);
    std::string_view argument =
        equals == std::string::npos ? std::string_view() : std::string_view(word).substr(equals + 1);
    // Assigns only a number within range; "delay=" or "delay=5s" goes to outOfRange and the option
    // keeps its value.
    auto number = [&](int low, int high, auto assign) {
      if (auto n = Number(argument, low, high)) {
        assign(*n);
      } else {
        options.outOfRange.emplace_back(original);
      }
    };
    if (word == "minimized") {
      options.showMode = SW_SHOWMINIMIZED;
    } else if (word == "normal") {
      options.showMode = SW_SHOW;
    } else if (word == "optional") {
      options.optional = true;
    } else if (equals != std::string::npos && name == "delay") {
      number(0, kMaxDelaySeconds, [&](int n) { options.delaySeconds = n; });
    } else if (equals != std::string::npos && name == "timeout") {
      number(0, kMaxTimeoutSeconds, [&](int n) { options.timeoutSeconds = n; });
    } else if (equals != std::string::npos && name == "workspace") {
      number(1, kMaxWorkspace, [&](int n) { options.workspace = n; });
    } else if (equals != std::string::npos && name == "after" &&
               (argument == "tray" || argument == "network" || argument == "window")) {
      Awaited what = argument == "tray" ? Awaited::Tray : argument == "network" ? Awaited::Network : Awaited::Window;
      // Keeps each awaited thing once, at the place of its first mention: tray, network, tray
      // gives tray, network.
      if (std::find(options.after.begin(), options.after.end(), what) == options.after.end()) {
        options.after.push_back(what);
      }
    } else if (equals != std::string::npos && IsConditionName(name)) {
      // Desktop names keep their case: XDG compares them exactly.
      if (auto condition = ReadCondition(name, std::string_view(original).substr(equals + 1), original)) {
        options.conditions.push_back(std::move(*condition));
      } else {
        options.unreadable.emplace_back(original);
      }
    } else {
      options.unknown.emplace_back(original);
    }
  }
  return options;
}

// Any result other than these three gives false, whatever failure it stands for.
bool OptionalPassesOver(std::uint16_t result) {
  return result == shell_result::kFileNotFound || result == shell_result::kPathNotFound ||
         result == shell_result::kNoAssociation;
}

}  // namespace vorl
