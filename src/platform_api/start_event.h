#pragma once
// One event of a start as the start sequence yields it: what happened and
// its fields (which entry of which configuration, the program, its result,
// why it was passed over, what was waited for and how long), in the order the
// record shows them. The record's line is one rendering (RecordLine);
// vorlcheck and the settings program's "last start" render the same events.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform_api/log_quoted.h"

namespace vorl {

class StartEvent {
 public:
  struct Field {
    std::string key;    // empty: a bare word (`optional`)
    std::string value;  // as it is, unquoted
    bool quoted = false;
    bool operator==(const Field&) const = default;
  };

  // `what`: the record's first word ("start", "started", "passed-over", …).
  explicit StartEvent(std::string what) : what_(std::move(what)) {}

  // A name, quoted in the record.
  StartEvent& Name(std::string key, std::string value) {
    fields_.push_back({std::move(key), std::move(value), true});
    return *this;
  }
  // A word or number, as it stands.
  StartEvent& Word(std::string key, std::string value) {
    fields_.push_back({std::move(key), std::move(value), false});
    return *this;
  }
  StartEvent& Flag(std::string word) {
    fields_.push_back({{}, std::move(word), false});
    return *this;
  }

  const std::string& what() const { return what_; }
  const std::vector<Field>& fields() const { return fields_; }
  // The value of `key`; none where the event has no such field.
  std::optional<std::string> Value(const std::string& key) const {
    for (const Field& f : fields_) {
      if (!f.key.empty() && f.key == key) return f.value;
    }
    return std::nullopt;
  }
  bool Flagged(const std::string& word) const {
    for (const Field& f : fields_) {
      if (f.key.empty() && f.value == word) return true;
    }
    return false;
  }
  bool operator==(const StartEvent&) const = default;

 private:
  std::string what_;
  std::vector<Field> fields_;
};

// The record's line for an event, without "vorlboot: " and the line's end:
// `what key=value key="quoted" word`, one line, English.
inline std::string RecordLine(const StartEvent& event) {
  std::string line = event.what();
  for (const StartEvent::Field& f : event.fields()) {
    line += ' ';
    if (!f.key.empty()) line += f.key + "=";
    line += f.quoted ? LogQuoted(f.value) : f.value;
  }
  return line;
}

}  // namespace vorl
