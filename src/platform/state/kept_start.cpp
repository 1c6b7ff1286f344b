/*
 * Gathers a start's events as timestamped text lines in memory, writes them out as one file, and
 * turns such a file back into events. Both Note overloads pass the event on first and then go
 * through Add, which holds the bounds; Keep writes the gathered text, at the latest from the
 * destructor. ReadKeptStart undoes this: it takes the time off each line and gives the rest to
 * ParsedRecordLine, which splits it into words and unescapes quoted values.
 */
#include "platform/state/kept_start.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/state/state_folder.h"
#include "platform/xdg/replace_file.h"

namespace vorl {
namespace {

constexpr const char* kFileName = "last-start";

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Takes code points of at most four hex digits, so three bytes are the longest form. 0xE9 gives
// 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29).
void AppendUtf8(std::string& out, unsigned cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | cp >> 6), out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | cp >> 12), out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// A quoted name as LogQuoted writes it, without its quotes, unescaped.
std::string Unquoted(std::string_view quoted) {
  std::string out;
  for (std::size_t i = 0; i < quoted.size(); ++i) {
    // A backslash at the very end escapes nothing and is kept as it stands.
    if (quoted[i] != '\\' || i + 1 >= quoted.size()) {
      out += quoted[i];
      continue;
    }
    const char kind = quoted[++i];
    const std::size_t digits = kind == 'x' ? 2 : kind == 'u' ? 4 : 0;
    // `i` stands on the kind letter, so the last digit is at i + digits and must lie inside the
    // text. Kinds without digits, such as an escaped quote or backslash, give the character
    // itself; a cut-off `\x4` gives "x4".
    if (digits == 0 || i + digits >= quoted.size()) {
      out += kind;
      continue;
    }
    unsigned value = 0;
    bool ok = true;
    for (std::size_t k = 1; k <= digits; ++k) {
      int h = HexValue(quoted[i + k]);
      ok &= h >= 0;
      value = value << 4 | static_cast<unsigned>(h < 0 ? 0 : h);
    }
    // With a bad digit only the kind letter is added here; `i` has not moved, so the would-be
    // digits are then read as ordinary text.
    if (!ok) {
      out += kind;
      continue;
    }
    AppendUtf8(out, value);
    i += digits;
  }
  return out;
}

}  // namespace

StartEvent ParsedRecordLine(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t begin = 0;
  bool quoted = false;
  for (std::size_t i = 0; i <= line.size(); ++i) {
    // Runs one step past the end so that the last word is closed too; the size is tested first,
    // before line[i] is read. Runs of blanks make no empty words.
    if (i == line.size() || (line[i] == ' ' && !quoted)) {
      if (i > begin) words.push_back(line.substr(begin, i - begin));
      begin = i + 1;
    } else if (quoted && line[i] == '\\') {
      // Steps over the escaped character, so that an escaped quote does not end the quoted part
      // and let a blank split the name.
      ++i;
    } else if (line[i] == '"') {
      quoted = !quoted;
    }
  }
  StartEvent event(words.empty() ? std::string() : std::string(words.front()));
  for (std::size_t w = 1; w < words.size(); ++w) {
    std::string_view word = words[w];
    std::size_t equals = word.find('=');
    // A word that opens with a quote is a flag as a whole, even with an equals sign inside it.
    if (equals == std::string_view::npos || (word.front() == '"')) {
      event.Flag(std::string(word));
      continue;
    }
    std::string key(word.substr(0, equals));
    std::string_view value = word.substr(equals + 1);
    // The size test keeps a lone quote, which is both front and back, from being taken for a
    // quoted value.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      event.Name(key, Unquoted(value.substr(1, value.size() - 2)));
    } else {
      event.Word(key, std::string(value));
    }
  }
  return event;
}

KeptStartLog::KeptStartLog(StartLog& inner, const EnvLookup& env, Clock now)
    : inner_(inner), folder_(StateFolder(env)), now_(std::move(now)) {
  if (!now_) {
    now_ = [] {
      return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
    };
  }
}

void KeptStartLog::Note(const std::string& event) {
  inner_.Note(event);
  Add(event);
}

void KeptStartLog::Note(const StartEvent& event) {
  inner_.Note(event);
  // Only this overload marks a start as begun; the same word noted as plain text is recorded but
  // does not make Keep write.
  if (event.what() == "start") started_ = true;
  Add(RecordLine(event));
}

void KeptStartLog::Add(const std::string& line) {
  std::string kept = std::to_string(now_()) + " " + line + "\n";
  // Counts the events and bytes already held. A line too long for the space left is dropped, yet a
  // shorter one after it may still fit, so gaps need not be at the end.
  if (events_ >= kKeptStartMaxEvents || text_.size() + kept.size() > kKeptStartMaxBytes) {
    ++leftOut_;
    return;
  }
  ++events_;
  text_ += kept;
}

std::string KeptStartLog::Keep() {
  if (!started_ || kept_) return {};
  // Set before anything can fail: a failed write is reported once and not tried again by the
  // destructor, and events noted after this point do not reach the file.
  kept_ = true;
  if (folder_.empty()) return "no home folder";
  std::string text = text_;
  // This line may go past kKeptStartMaxBytes; the 4096 bytes ReadKeptStart allows on top leave
  // room for it.
  if (leftOut_ > 0) text += std::to_string(now_()) + " left-out events=" + std::to_string(leftOut_) + "\n";
  if (!MakePrivateFolders(folder_)) return folder_ + ": " + std::strerror(errno);
  // Checked after making the folders, since mkdir also accepts a name that exists already, and
  // before anything inside is removed or replaced.
  if (!OurFolder(folder_)) return folder_ + ": not a folder of this user's";
  RemoveCutOffWrites(folder_);
  return ReplaceFile(folder_ + "/" + kFileName, text, 0600);
}

std::vector<KeptEvent> ReadKeptStart(const EnvLookup& env) {
  std::vector<KeptEvent> events;
  const std::string folder = StateFolder(env);
  if (folder.empty() || !OurFolder(folder)) return events;
  const std::string path = folder + "/" + kFileName;
  // O_NOFOLLOW refuses a link as the last part, and O_NONBLOCK keeps a FIFO of that name from
  // holding the open until a writer comes.
  int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return events;
  struct stat st {};
  std::string text;
  // Asked of the open descriptor, not the path, so the file judged is the one read.
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == getuid() &&
      st.st_size <= static_cast<off_t>(kKeptStartMaxBytes + 4096)) {
    text.resize(static_cast<std::size_t>(st.st_size));
    ssize_t n = read(fd, text.data(), text.size());
    text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  }
  close(fd);
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) break;  // a cut-off last line is no event
    std::string_view line(text.data() + pos, end - pos);
    pos = end + 1;
    std::size_t space = line.find(' ');
    if (space == std::string_view::npos) continue;
    KeptEvent kept;
    try {
      // stoll throws where no number leads or it does not fit; that line alone is skipped.
      kept.unixMs = std::stoll(std::string(line.substr(0, space)));
    } catch (...) {
      continue;
    }
    kept.event = ParsedRecordLine(line.substr(space + 1));
    events.push_back(std::move(kept));
  }
  return events;
}

}  // namespace vorl
