#pragma once
// The last start's record, kept in the user's state folder beside the last
// choice for whatever profile: the program's own state, not the user's
// settings. Each event with the time it was noted; bounded in lines and
// bytes. Written whole when the start is over, as the last choice is.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform_api/env_lookup.h"
#include "platform_api/start_log.h"

namespace vorl {

inline constexpr std::size_t kKeptStartMaxEvents = 2000;
inline constexpr std::size_t kKeptStartMaxBytes = 256u << 10;

struct KeptEvent {
  std::int64_t unixMs = 0;  // when it was noted
  StartEvent event{""};
};

// A record line (without "vorlboot: ") back into its event; quoted names
// unescaped.
StartEvent ParsedRecordLine(std::string_view line);

// Notes every event to `inner` as well; a run that began a start replaces
// the kept record when it ends (or at Keep), one that did not leaves it.
class KeptStartLog : public StartLog {
 public:
  using Clock = std::function<std::int64_t()>;  // milliseconds since 1970
  KeptStartLog(StartLog& inner, const EnvLookup& env, Clock now = {});
  ~KeptStartLog() override { Keep(); }
  KeptStartLog(const KeptStartLog&) = delete;
  KeptStartLog& operator=(const KeptStartLog&) = delete;

  void Note(const std::string& event) override;
  void Note(const StartEvent& event) override;
  // Writes the record once; "" when written or nothing to keep, else why not.
  std::string Keep();

 private:
  void Add(const std::string& line);

  StartLog& inner_;
  std::string folder_;
  Clock now_;
  bool started_ = false, kept_ = false;
  std::size_t events_ = 0, leftOut_ = 0;
  std::string text_;
};

// The kept record, oldest event first; empty when none is kept (or it is
// not a plain file of this user's, or too large).
std::vector<KeptEvent> ReadKeptStart(const EnvLookup& env);

}  // namespace vorl
