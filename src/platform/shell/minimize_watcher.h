#pragma once
// Asks for what no launch call can do on X11: a program started minimised,
// or on a given workspace, or telling when its first window shows. Each
// program gets a fresh startup id, and a helper process looks after its
// first window when it appears. One helper serves all the programs started
// through one watcher; it finishes on its own after we are gone.
#include <sys/types.h>

#include <map>
#include <string>

#include "contract/helpers.h"
#include "platform_api/shell.h"
#include "platform_api/session.h"
#include "platform/shell/child_reaper.h"
#include "platform/shell/helper_channel.h"

namespace vorl {

// Whether programs can be started minimised in this session: where there is
// an X display, on X11 and through Xwayland on a Wayland session alike. Only
// X11 programs can be: no protocol lets a client minimise another's native
// Wayland window.
bool CanMinimizeHere(const Session& session);

// Whether KWin places windows in this session, native Wayland ones too:
// Plasma's Wayland session, with KWin's scripting answering within a
// second. Where it does not, windows are placed as on any Wayland session.
bool KWinPlacesWindows(const Session& session);

class MinimizeWatcher {
 public:
  // `helperPath` empty: minimising is never done. The helper is reaped by `reaper`.
  MinimizeWatcher(ChildReaper& reaper, std::string helperPath, int limitMs, Session session);

  // A fresh startup id for the next program, or empty when minimising cannot
  // be done here (Wayland, no X display, no helper).
  std::string NewStartupId();
  // Has the program's first window looked after as asked; false when the
  // helper takes no more requests, and the window is left as it comes.
  bool Watch(const contract::MinimizeRequest& request);
  // For a program watched with tellShown: whether its window has shown, as
  // far as the helper's answers so far say.
  WindowShown Shown(pid_t pid);
  // Readable when the helper has answered; -1 while it does not run.
  int AnswerDescriptor() const { return helper_.Descriptor(); }
  // The helper's process id; 0 while none was needed.
  pid_t HelperPid() const { return helper_.Pid(); }

 private:
  HelperChannel helper_;
  Session session_;
  unsigned counter_ = 0;
  std::map<pid_t, WindowShown> told_;
};

}  // namespace vorl
