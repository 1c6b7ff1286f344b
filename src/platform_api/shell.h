#pragma once
// The shell's open request: starts a program, opens a document with its
// associated application, or opens a URI or desktop entry.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace vorl {

inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOW = 5;

// Results below 32 are errors, as the old call reported them.
namespace shell_result {
inline constexpr std::uint16_t kOutOfResources = 0;
inline constexpr std::uint16_t kFileNotFound = 2;
inline constexpr std::uint16_t kPathNotFound = 3;
inline constexpr std::uint16_t kTooManyOpenFiles = 4;
inline constexpr std::uint16_t kAccessDenied = 5;
inline constexpr std::uint16_t kNotEnoughMemory = 8;
inline constexpr std::uint16_t kInvalidExecutable = 11;
inline constexpr std::uint16_t kLibraryMissing = 20;
inline constexpr std::uint16_t kSharingViolation = 26;
inline constexpr std::uint16_t kAssociationIncomplete = 27;
inline constexpr std::uint16_t kNoAssociation = 31;
inline constexpr std::uint16_t kStarted = 33;
// What a refusal means, in a few words, for reports.
inline const char* Meaning(std::uint16_t result) {
  switch (result) {
    case kOutOfResources: return "out of resources";
    case kFileNotFound: return "file not found";
    case kPathNotFound: return "folder not found";
    case kTooManyOpenFiles: return "too many open files";
    case kAccessDenied: return "access denied";
    case kNotEnoughMemory: return "not enough memory";
    case kInvalidExecutable: return "not a program this system can run";
    case kLibraryMissing: return "its interpreter or loader is missing";
    case kSharingViolation: return "the file is in use";
    case kAssociationIncomplete: return "the application that opens it is incomplete";
    case kNoAssociation: return "no application opens it";
  }
  return result < 32 ? "refused" : "started";
}
}  // namespace shell_result

// What else is asked of a started program's first top-level window.
struct WindowWish {
  std::optional<int> workspace;  // 1-based
  bool tellShown = false;        // LastProgramWindow answers for this program
  // How long its window is looked for, where that is longer than usual:
  // the wait of the entry after it.
  std::optional<std::chrono::seconds> shownWithin;
  bool operator==(const WindowWish&) const = default;
};

enum class WindowShown { Yes, NotYet, CannotTell };

class Shell {
 public:
  virtual ~Shell() = default;
  // Opens `program` (a program, a document, a desktop entry or a URI) with
  // `parameters` split into arguments, never through a shell. `showMode` is
  // SW_SHOW or SW_SHOWMINIMIZED, for the program's first window. Returns
  // kStarted (33) once the program is started, without waiting for it or its
  // window; a result below 32 (see shell_result) when nothing was started.
  // Blocks only for the start itself, each outside call within a deadline.
  virtual std::uint16_t ShellExecute(const std::string& program,
                                     const std::optional<std::string>& parameters,
                                     int showMode) = 0;
  // Where windows can be asked for: the plain request and the wish.
  virtual std::uint16_t ShellExecute(const std::string& program,
                                     const std::optional<std::string>& parameters, int showMode,
                                     const WindowWish&) {
    return ShellExecute(program, parameters, showMode);
  }
  // The refusal the open request would give, decided without starting
  // anything; none where it would go ahead or cannot tell beforehand.
  virtual std::optional<std::uint16_t> RefusalAhead(const std::string&, const std::optional<std::string>&) {
    return std::nullopt;
  }
  // Whether the program started last with tellShown has mapped its first
  // top-level window.
  virtual WindowShown LastProgramWindow() { return WindowShown::CannotTell; }
};

}  // namespace vorl
