#include "workspace/new_window.h"

#include <cstdlib>
#include <limits>
#include <map>
#include <string>

namespace vorl::workspace {
namespace {

// The members of the object that starts at `text[at]`, by name: strings
// without their quotes, numbers as they stand, nested values left out.
// `at` ends past the object.
std::map<std::string, std::string> Members(std::string_view text, std::size_t& at,
                                           std::map<std::string, std::size_t>* nested = nullptr) {
  std::map<std::string, std::string> members;
  auto skipBlanks = [&] { while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\t' || text[at] == '\r')) ++at; };
  auto readString = [&]() {
    std::string out;
    for (++at; at < text.size() && text[at] != '"'; ++at) {
      if (text[at] == '\\' && at + 1 < text.size()) ++at;
      out += text[at];
    }
    ++at;
    return out;
  };
  // Past a nested object or array, strings in it included.
  auto skipNested = [&] {
    int depth = 0;
    for (; at < text.size(); ++at) {
      char c = text[at];
      if (c == '"') {
        readString();
        --at;
      } else if (c == '{' || c == '[') {
        ++depth;
      } else if (c == '}' || c == ']') {
        if (--depth == 0) {
          ++at;
          return;
        }
      }
    }
  };
  if (at >= text.size() || text[at] != '{') return members;
  ++at;
  for (;;) {
    skipBlanks();
    if (at >= text.size() || text[at] == '}') {
      ++at;
      return members;
    }
    if (text[at] == ',') {
      ++at;
      continue;
    }
    if (text[at] != '"') return members;
    std::string name = readString();
    skipBlanks();
    if (at >= text.size() || text[at] != ':') return members;
    ++at;
    skipBlanks();
    if (at >= text.size()) return members;
    if (text[at] == '"') {
      members[name] = readString();
    } else if (text[at] == '{' || text[at] == '[') {
      if (nested) (*nested)[name] = at;
      skipNested();
    } else {
      std::size_t start = at;
      while (at < text.size() && text[at] != ',' && text[at] != '}' && text[at] != ' ' && text[at] != '\n') ++at;
      members[name] = std::string(text.substr(start, at - start));
    }
  }
}

}  // namespace

std::optional<NewWindow> ParseNewWindow(std::string_view json) {
  std::size_t at = json.find('{');
  if (at == std::string_view::npos) return std::nullopt;
  std::map<std::string, std::size_t> nested;
  auto event = Members(json, at, &nested);
  if (event["change"] != "new" || !nested.count("container")) return std::nullopt;
  std::size_t container = nested["container"];
  auto members = Members(json, container);
  char* end = nullptr;
  long long id = std::strtoll(members["id"].c_str(), &end, 10);
  if (members["id"].empty() || *end) return std::nullopt;
  long pid = std::strtol(members["pid"].c_str(), &end, 10);
  if (members["pid"].empty() || *end || pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return std::nullopt;
  return NewWindow{id, static_cast<pid_t>(pid)};
}

}  // namespace vorl::workspace
