#pragma once
// JSON as sway's IPC sends it, read whole by its grammar: every reply and
// event is judged by the values it holds, never by a search of its text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorl::sway {

struct JsonMember;

struct Json {
  enum class Kind { Null, Bool, Number, String, Array, Object };
  Kind kind = Kind::Null;
  bool boolean = false;
  std::string text;  // a string's value, or a number as written
  std::vector<Json> items;                           // an array's
  std::vector<JsonMember> members;  // an object's, in order

  // The member `name` of an object; null when there is none or this is no object.
  const Json* Member(std::string_view name) const;
  bool IsTrue() const { return kind == Kind::Bool && boolean; }
  // A number that is a whole one and fits; none otherwise.
  std::optional<long long> Integer() const;
};

struct JsonMember {
  std::string name;
  Json value;
};

// One value and nothing after it but blanks; none when the text is not JSON
// or nests deeper than 64.
std::optional<Json> ParseJson(std::string_view text);

}  // namespace vorl::sway
