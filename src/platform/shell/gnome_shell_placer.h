#pragma once
// On GNOME Shell, through the project's own Shell extension: a program's
// windows minimised and put on their workspace in the Shell's window-created,
// native and X11 alike, and its first window told. The Shell takes a request
// only from a program's ancestor, so the chooser asks itself, once a program
// has started. Every call has a deadline; one missed, and no more are made.
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <vector>

#include "contract/helpers.h"

typedef struct _GDBusConnection GDBusConnection;

namespace vorl {

inline constexpr const char* kGnomeExtensionUuid = "vorlboot@vorlboot.org";

enum class GnomeExtension {
  On,
  Off,     // installed, not enabled (or disabled, or failed)
  Absent,  // not installed, or a Shell that does not answer
};

// Whether the Shell on `bus` runs our extension, asked within `limit`.
GnomeExtension GnomeExtensionHere(GDBusConnection* bus, std::chrono::milliseconds limit);

class GnomeShellPlacer {
 public:
  // `bus`: the session bus, held while the placer is.
  GnomeShellPlacer(GDBusConnection* bus, std::chrono::milliseconds callLimit);
  ~GnomeShellPlacer();
  GnomeShellPlacer(const GnomeShellPlacer&) = delete;
  GnomeShellPlacer& operator=(const GnomeShellPlacer&) = delete;

  // What became of a program's request. With a TellShown request, `shown`
  // is ours to read and close: a byte comes once the program's first window
  // has, and it ends unwritten when none came within the limit.
  struct Placed {
    bool taken = false;
    int shown = -1;
  };
  // `limit`: how long the program's windows are placed as they appear.
  Placed Place(pid_t pid, const std::vector<contract::WorkspaceRequest>& requests, std::chrono::milliseconds limit);

 private:
  struct Wishes {
    bool minimize = false;
    unsigned workspace = 0;  // counted from 1; 0 leaves it
    bool tell = false;
    unsigned limitMs = 1;
  };
  static Wishes WishesOf(const std::vector<contract::WorkspaceRequest>& requests, std::chrono::milliseconds limit);
  bool Ask(pid_t pid, const Wishes& wishes);
  bool AskToTell(pid_t pid, const Wishes& wishes, int shownWriteEnd);

  GDBusConnection* bus_;
  int callLimitMs_;
  bool stalled_ = false;  // a call missed its deadline: the Shell is asked no more
};

// What a program's shown descriptor says now, without waiting: true once
// the window came, false when it never will, none while it may still.
std::optional<bool> ReadShown(int shown);

}  // namespace vorl
