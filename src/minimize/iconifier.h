#pragma once
// Looks after the first top-level window of each program it is told about,
// and no other window: iconifies it, moves it to a workspace, tells when it
// has shown, as each program asks. A window is a program's when its startup id (its own
// or its client leader's) is the program's, or when the process that owns
// it is the program or a descendant, or was started with the program's id.
// A matching window not yet mapped is marked to be mapped iconic, so that it
// never shows; one mapped normal is asked to iconify until it is and stays so,
// and again where its program shows it again within its first seconds.
#include <sys/types.h>
#include <xcb/xcb.h>

#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <optional>
#include <string>
#include <vector>

#include "xcb/x_connection.h"

namespace vorl::minimize {

using Clock = std::chrono::steady_clock;

// What is asked of a program's first window.
struct WindowAsk {
  bool iconify = true;
  std::optional<std::uint32_t> desktop;  // 0-based
  bool tell = false;                     // answer once it is mapped, or the limit passed
};

class Iconifier {
 public:
  // `answer`: where the lines telling of shown and missed windows go.
  explicit Iconifier(XConnection& x, std::function<void(pid_t pid, bool shown)> answer = {});

  void AddTarget(pid_t pid, const std::string& startupId, Clock::duration limit, WindowAsk ask = {});
  // One event of the X server.
  void Handle(const xcb_generic_event_t* event);
  // Checks and asks again; call on every event, and by NextWake at the latest.
  void Tick();
  // True while a program still waits for its window to end iconic, or its
  // window, done, may yet go (a splash screen) within the program's limit.
  bool Waiting() const;
  // When Tick must run next if no event comes first: a window to ask again,
  // a settling to confirm, a program's limit. None while nothing waits.
  std::optional<Clock::time_point> NextWake() const;

 private:
  // One step per kind of X event.
  void OnCreate(const xcb_create_notify_event_t& e);
  void OnRootProperty(const xcb_property_notify_event_t& e);
  void OnWindowProperty(const xcb_property_notify_event_t& e);
  void OnMap(const xcb_map_notify_event_t& e);
  void OnDestroy(const xcb_destroy_notify_event_t& e);
  void OnReparent(const xcb_reparent_notify_event_t& e);
  void Forget(xcb_window_t w);

  struct Target {
    pid_t pid;
    std::string startupId;
    Clock::time_point deadline;
    WindowAsk ask;
    xcb_window_t chosen = 0;
    bool done = false;
    bool released = false;  // shown again after it was done: the user's now, never reconsidered
    bool told = false;
    Clock::time_point iconicSince{};
    Clock::time_point firstIconic{};  // when its window first went iconic
    Clock::time_point lastRequest{};
    Clock::time_point lastDesktopRequest{};
    Clock::time_point lastLook{};  // its window last looked at
    // Asked again at once because its window was mapped again: at most
    // kAtOnceInAWhile times a kAskAgain-long while, so a program that maps
    // and maps again cannot drive a storm of requests.
    Clock::time_point atOnceSince{};
    int atOnce = 0;
  };
  // What a window says of whose it is, read once: its startup id (or its
  // client leader's), the process that owns it, that process's forebears and
  // the startup id it was started with.
  struct Identity {
    std::string startupId;
    pid_t owner = 0;
    std::vector<pid_t> lineage;  // the owner, its parent, and so on up
    std::string ownerStartupId;
  };
  // Whether `t` may be asked again before the spacing: a few times a while.
  static bool MayAskAtOnce(const Target& t, Clock::time_point now);
  struct Marked {
    std::size_t target;
    std::vector<std::uint32_t> hints;  // the program's own, to give back; none when it set none
    bool iconic = true;                // false: only watched, its hints untouched
  };

  void Watch(xcb_window_t w);
  void Consider(xcb_window_t w);
  // A dialog of a window kept iconic goes iconic with it (xfwm4 would show
  // vlc's first-start question alone); true when `w` is one.
  bool GoesWithItsOwner(xcb_window_t w);
  int TargetOf(xcb_window_t w);
  const Identity& IdentityOf(xcb_window_t w);
  void ForgetIdentity(xcb_window_t w);
  static bool Mine(const Identity& id, const Target& t);
  // When a target's window must be looked at again if no event of it comes.
  Clock::time_point DueAt(const Target& t) const;
  bool Eligible(xcb_window_t w);
  void MarkIconic(xcb_window_t w, std::size_t target);
  void GiveBack(xcb_window_t w, const Marked& m);
  void Unmark(xcb_window_t w, const Marked& m);
  void Managed(xcb_window_t w);
  void RequestIconic(xcb_window_t w);
  // The window taken for `t`: asked for what the program asks, the iconic
  // state only where no mark asked for it before it mapped.
  void Chosen(Target& t, xcb_window_t w, bool markedIconic);
  void RequestDesktop(Target& t);
  bool OnDesktop(Target& t, Clock::time_point now);
  // Iconic long enough to be done; asks for it when not, at once where its
  // program has just shown it again.
  bool IconicSettled(Target& t, Clock::time_point now, bool mappedAgain);
  void Tell(Target& t, bool shown);
  int State(xcb_window_t w);

  XConnection& x_;
  std::function<void(pid_t, bool)> answer_;
  xcb_atom_t startupId_, leader_, pid_, type_, normal_, dialog_, wmState_, wmHints_, changeState_, clientList_,
      desktop_, desktopCount_;
  std::vector<Target> targets_;
  std::map<xcb_window_t, Marked> marked_;
  // The dialogs (transients) of windows kept iconic, by their owner.
  std::map<xcb_window_t, std::vector<xcb_window_t>> dialogs_;
  std::map<xcb_window_t, bool> watched_;  // every window seen, and whether it was passed over for good
  // In a frame of the window manager's: managed, though a window placed on a
  // workspace not shown may be neither mapped nor given a WM_STATE (openbox).
  std::set<xcb_window_t> framed_;
  std::map<xcb_window_t, Identity> identities_;
  // The windows each startup id and each process in their owners' lineage
  // may claim, so that a program's request finds its windows at once.
  std::map<std::string, std::set<xcb_window_t>> byStartupId_;
  std::map<pid_t, std::set<xcb_window_t>> byForebear_;
  bool scanned_ = false;  // the windows there before us, read once
  // Windows an event told of since the last Tick: their targets are looked
  // at then; the others only when they are due.
  std::set<xcb_window_t> touched_;
  bool touchedAll_ = false;
  // Windows mapped, or whose state changed, since the last Tick: one shown
  // again is asked at once.
  std::set<xcb_window_t> mapped_;
};

}  // namespace vorl::minimize
