/*
 * Reads vorlcheck's machine options into MachineAsked and lays the desktops and session kind over
 * the session read here. A field left unset means this machine's own value is used.
 */
#include "check/planned_machine.h"

namespace vorl {
namespace {

// Needs exactly two ASCII digits at `at`; `out` may be written even when the answer is false.
bool TwoDigits(const std::string& text, std::size_t at, int most, int& out) {
  if (at + 2 > text.size()) return false;
  const char a = text[at], b = text[at + 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return false;
  out = (a - '0') * 10 + (b - '0');
  return out <= most;
}

}  // namespace

bool TakeMachineOption(const std::string& option, const std::string& value, MachineAsked& asked, std::string& error) {
  if (option == "--desktop") {
    std::vector<std::string> names;
    for (std::size_t start = 0; start <= value.size();) {
      // Empty parts are dropped, so "A::B" gives A and B, and ":" alone gives the error below.
      const std::size_t end = std::min(value.find(':', start), value.size());
      if (end > start) names.push_back(value.substr(start, end - start));
      start = end + 1;
    }
    if (names.empty()) error = "--desktop needs a name, or names separated by ':'";
    asked.desktops = std::move(names);
  } else if (option == "--session") {
    if (value == "x11") {
      asked.kind = SessionKind::X11;
    } else if (value == "wayland") {
      asked.kind = SessionKind::Wayland;
    } else {
      error = "--session is x11 or wayland";
    }
  } else if (option == "--host") {
    if (value.empty()) error = "--host needs a name";
    asked.host = value;
  } else if (option == "--at") {
    int hour = 0, minute = 0;
    const std::size_t colon = value.find(':');
    const std::size_t hourDigits = colon == std::string::npos ? 0 : colon;
    // A one-digit hour is padded so that the minutes always start at 3: "9:05" becomes "09:05",
    // while "9:5" becomes "09:5" and fails the length check. The minutes are checked but not kept.
    const std::string padded = hourDigits == 1 ? "0" + value : value;
    if (!(hourDigits == 1 || hourDigits == 2) || padded.size() != 5 || !TwoDigits(padded, 0, 23, hour) ||
        !TwoDigits(padded, 3, 59, minute)) {
      error = "--at is a time of day, HH:MM";
    }
    asked.hour = hour;
  } else if (option == "--power") {
    if (value == "ac") {
      asked.onMains = true;
    } else if (value == "battery") {
      asked.onMains = false;
    } else {
      error = "--power is ac or battery";
    }
  } else {
    // True above means the option was known, even with a bad value; callers must look at `error`
    // too.
    return false;
  }
  return true;
}

Session SessionAsked(const MachineAsked& asked, const EnvLookup& env) {
  // Fields not asked for, such as the X display, stay as read here.
  Session session = ReadSession(env);
  if (asked.desktops) session.desktops = *asked.desktops;
  if (asked.kind) session.kind = *asked.kind;
  return session;
}

}  // namespace vorl
