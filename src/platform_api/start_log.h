#pragma once
// The record of what a start did: one short line per event on standard
// error, which the systemd generator's unit sends to the journal and X
// sessions to ~/.xsession-errors, so that a box dismissed at login leaves
// a trace. The lines' form is documented in vorlboot(1); keep it stable.
#include <string>

#include "platform_api/log_quoted.h"
#include "platform_api/start_event.h"

namespace vorl {

class StartLog {
 public:
  virtual ~StartLog() = default;
  // One event, without the "vorlboot: " prefix and the line's end.
  virtual void Note(const std::string& event) = 0;
  // One event of the start sequence; its record line unless a record keeps events.
  virtual void Note(const StartEvent& event) { Note(RecordLine(event)); }
  // The events that follow, up to the next call, are of entry `key` of
  // `configuration`; the record's text does not show it.
  virtual void EntryBegins(const std::string& /*key*/, const std::string& /*configuration*/) {}

  // A record that keeps nothing, for the parts of a program that have none.
  static StartLog& None();
};

class NoStartLog : public StartLog {
 public:
  using StartLog::Note;
  void Note(const std::string&) override {}
};

inline StartLog& StartLog::None() {
  static NoStartLog none;
  return none;
}

}  // namespace vorl
