#include "minimize/iconifier.h"

#include <algorithm>

#include "process/process_tree.h"
#include "xcb/window_owner.h"

namespace vorl::minimize {
namespace {

constexpr std::uint32_t kIconicState = 3;
constexpr int kWithdrawnState = 0;
constexpr int kNormalState = 1;
constexpr std::uint32_t kStateHint = 1u << 1;
constexpr std::size_t kHintsLength = 9;  // flags, input, initial_state, icon pixmap/window/x/y/mask, group
// Iconic for this long without being mapped again: done.
constexpr std::chrono::milliseconds kSettle{500};
constexpr std::chrono::milliseconds kAskAgain{150};
// A window still shown this long after a request is asked again: marco now
// and then passes over the first one. Within the same few at once a while.
constexpr std::chrono::milliseconds kAskSoon{16};
constexpr int kAtOnceInAWhile = 4;
// Shown again this soon after it first went iconic, a window is its
// program's doing (pluma and gedit present their window once more as they
// finish starting, later on a loaded machine): made iconic again. Later,
// shown again is the user's choice.
constexpr std::chrono::seconds kProgramsOwnWhile{5};

}  // namespace

Iconifier::Iconifier(XConnection& x, std::function<void(pid_t, bool)> answer)
    : x_(x),
      answer_(std::move(answer)),
      startupId_(x.Atom("_NET_STARTUP_ID")),
      leader_(x.Atom("WM_CLIENT_LEADER")),
      pid_(x.Atom("_NET_WM_PID")),
      type_(x.Atom("_NET_WM_WINDOW_TYPE")),
      normal_(x.Atom("_NET_WM_WINDOW_TYPE_NORMAL")),
      dialog_(x.Atom("_NET_WM_WINDOW_TYPE_DIALOG")),
      wmState_(x.Atom("WM_STATE")),
      wmHints_(XCB_ATOM_WM_HINTS),
      changeState_(x.Atom("WM_CHANGE_STATE")),
      clientList_(x.Atom("_NET_CLIENT_LIST")),
      desktop_(x.Atom("_NET_WM_DESKTOP")),
      desktopCount_(x.Atom("_NET_NUMBER_OF_DESKTOPS")) {
  std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(x_.get(), x_.root(), XCB_CW_EVENT_MASK, &mask);
  xcb_flush(x_.get());
}

void Iconifier::AddTarget(pid_t pid, const std::string& startupId, Clock::duration limit, WindowAsk ask) {
  targets_.push_back({pid, startupId, Clock::now() + limit, ask});
  // Its window may have come before we were told of it: from before we
  // watched the screen (read once; every window since was seen made), or
  // since. Only the windows this program may claim are looked at.
  if (!scanned_) {
    scanned_ = true;
    for (xcb_window_t w : x_.Children(x_.root())) Watch(w);
    for (std::uint32_t w : x_.Values(x_.root(), clientList_, XCB_ATOM_WINDOW)) Watch(w);
    for (const auto& [w, passedOver] : watched_) {
      if (!passedOver) IdentityOf(w);
    }
  }
  const Target added = targets_.back();
  std::set<xcb_window_t> candidates = byForebear_[added.pid];
  if (!added.startupId.empty()) {
    const std::set<xcb_window_t>& named = byStartupId_[added.startupId];
    candidates.insert(named.begin(), named.end());
  }
  for (xcb_window_t w : candidates) {
    auto seen = watched_.find(w);
    if (seen != watched_.end() && !seen->second && !marked_.count(w) && Mine(IdentityOf(w), added)) Consider(w);
  }
  xcb_flush(x_.get());
}

bool Iconifier::Waiting() const {
  auto now = Clock::now();
  return std::any_of(targets_.begin(), targets_.end(),
                     [&](const Target& t) { return now < t.deadline && !t.released; });
}

std::optional<Clock::time_point> Iconifier::NextWake() const {
  std::optional<Clock::time_point> next;
  auto sooner = [&](Clock::time_point at) { if (!next || at < *next) next = at; };
  for (const Target& t : targets_) {
    if (t.released) continue;
    sooner(t.deadline);
    if (t.done) continue;
    if (t.chosen == 0) continue;  // its window is told by events
    sooner(DueAt(t));
  }
  return next;
}

bool Iconifier::MayAskAtOnce(const Target& t, Clock::time_point now) {
  return now - t.atOnceSince >= kAskAgain || t.atOnce < kAtOnceInAWhile;
}

Clock::time_point Iconifier::DueAt(const Target& t) const {
  if (!t.ask.iconify && !t.ask.desktop) return {};
  Clock::time_point due = Clock::time_point::max();
  if (t.ask.iconify) {
    Clock::time_point ask = std::max(t.lastRequest, t.lastLook) + kAskAgain;
    if (t.lastRequest != Clock::time_point{} && MayAskAtOnce(t, t.lastRequest + kAskSoon)) {
      ask = std::min(ask, t.lastRequest + kAskSoon);
    }
    due = std::min(due, t.iconicSince != Clock::time_point{} ? t.iconicSince + kSettle : ask);
  }
  if (t.ask.desktop) due = std::min(due, std::max(t.lastDesktopRequest, t.lastLook) + kAskAgain);
  return due;
}

void Iconifier::Watch(xcb_window_t w) {
  if (watched_.count(w)) return;
  auto attrs = x_.Attributes(w);
  // Menus, tooltips and input-only windows are no top-levels of a program.
  bool passOver = !attrs || attrs->override_redirect || attrs->_class == XCB_WINDOW_CLASS_INPUT_ONLY;
  watched_[w] = passOver;
  if (passOver) return;
  std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  xcb_change_window_attributes(x_.get(), w, XCB_CW_EVENT_MASK, &mask);
}

const Iconifier::Identity& Iconifier::IdentityOf(xcb_window_t w) {
  auto known = identities_.find(w);
  if (known != identities_.end()) return known->second;
  Identity id;
  id.startupId = x_.Text(w, startupId_);
  if (id.startupId.empty()) {
    auto leader = x_.Values(w, leader_, XCB_ATOM_WINDOW);
    if (!leader.empty() && leader.front() != w) id.startupId = x_.Text(leader.front(), startupId_);
  }
  if (id.startupId.empty()) {
    id.owner = WindowOwnerPid(x_, w);
    if (id.owner > 0) {
      id.lineage = Lineage(id.owner);
      id.ownerStartupId = StartupIdOfProcess(id.owner);
    }
  }
  if (!id.startupId.empty()) byStartupId_[id.startupId].insert(w);
  if (!id.ownerStartupId.empty()) byStartupId_[id.ownerStartupId].insert(w);
  for (pid_t forebear : id.lineage) byForebear_[forebear].insert(w);
  return identities_.emplace(w, std::move(id)).first->second;
}

void Iconifier::ForgetIdentity(xcb_window_t w) {
  auto known = identities_.find(w);
  if (known == identities_.end()) return;
  const Identity& id = known->second;
  for (const std::string* key : {&id.startupId, &id.ownerStartupId}) {
    if (key->empty()) continue;
    auto named = byStartupId_.find(*key);
    if (named == byStartupId_.end()) continue;
    named->second.erase(w);
    if (named->second.empty()) byStartupId_.erase(named);
  }
  for (pid_t forebear : id.lineage) {
    auto of = byForebear_.find(forebear);
    if (of == byForebear_.end()) continue;
    of->second.erase(w);
    if (of->second.empty()) byForebear_.erase(of);
  }
  identities_.erase(known);
}

bool Iconifier::Mine(const Identity& id, const Target& t) {
  if (!id.startupId.empty()) return id.startupId == t.startupId;
  if (id.owner <= 0) return false;
  return std::find(id.lineage.begin(), id.lineage.end(), t.pid) != id.lineage.end() ||
         (!id.ownerStartupId.empty() && id.ownerStartupId == t.startupId);
}

int Iconifier::TargetOf(xcb_window_t w) {
  const Identity& id = IdentityOf(w);
  const auto now = Clock::now();
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    const Target& t = targets_[i];
    if (t.done || t.chosen || now >= t.deadline) continue;
    if (Mine(id, t)) return static_cast<int>(i);
  }
  return -1;
}

bool Iconifier::Eligible(xcb_window_t w) {
  if (!x_.Values(w, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW).empty()) return false;
  auto types = x_.Values(w, type_, XCB_ATOM_ATOM);
  // Splash screens, utility windows and the like are passed over for the next window.
  return types.empty() || types.front() == normal_ || types.front() == dialog_;
}

void Iconifier::Consider(xcb_window_t w) {
  if (marked_.count(w)) {
    // The program may have changed what it is since: then give it back.
    if (!Eligible(w)) {
      GiveBack(w, marked_[w]);
      marked_.erase(w);
    }
    return;
  }
  if (GoesWithItsOwner(w)) return;
  int target = TargetOf(w);
  if (target < 0 || !Eligible(w)) return;
  Target& t = targets_[static_cast<std::size_t>(target)];
  auto attrs = x_.Attributes(w);
  bool managed = framed_.count(w) || !x_.Values(w, wmState_, wmState_).empty();
  if (managed || (attrs && attrs->map_state != XCB_MAP_STATE_UNMAPPED)) {
    Chosen(t, w, /*markedIconic=*/false);
    return;
  }
  if (t.ask.iconify) {
    MarkIconic(w, static_cast<std::size_t>(target));
  } else {
    marked_.emplace(w, Marked{static_cast<std::size_t>(target), {}, false});
  }
  // Read by the window manager when the window maps: it never shows elsewhere.
  if (t.ask.desktop) {
    std::uint32_t desktop = *t.ask.desktop;
    xcb_change_property(x_.get(), XCB_PROP_MODE_REPLACE, w, desktop_, XCB_ATOM_CARDINAL, 32, 1, &desktop);
    xcb_flush(x_.get());
  }
}

bool Iconifier::GoesWithItsOwner(xcb_window_t w) {
  auto owner = x_.Values(w, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW);
  if (owner.empty() || owner.front() == 0) return false;
  const auto now = Clock::now();
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    const Target& t = targets_[i];
    if (!t.ask.iconify || t.released || now >= t.deadline) continue;
    auto marked = marked_.find(owner.front());
    const bool ours = t.chosen == owner.front() ||
                      (marked != marked_.end() && marked->second.target == i && marked->second.iconic);
    if (!ours) continue;
    // Kept iconic, or not shown yet: its dialog is not to be on screen alone.
    // An owner still shown is being asked: its dialogs go once it is iconic.
    auto& dialogs = dialogs_[owner.front()];
    if (std::find(dialogs.begin(), dialogs.end(), w) == dialogs.end()) dialogs.push_back(w);
    if (State(owner.front()) != kNormalState && State(w) == kNormalState) RequestIconic(w);
    return true;
  }
  return false;
}

void Iconifier::Chosen(Target& t, xcb_window_t w, bool markedIconic) {
  t.chosen = w;
  touched_.insert(w);
  if (t.ask.iconify && !markedIconic) RequestIconic(w);
  if (t.ask.desktop) RequestDesktop(t);
  if (t.ask.tell && !t.told) Tell(t, true);
}

void Iconifier::Tell(Target& t, bool shown) {
  t.told = true;
  if (answer_) answer_(t.pid, shown);
}

void Iconifier::RequestDesktop(Target& t) {
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = t.chosen;
  event.type = desktop_;
  event.data.data32[0] = *t.ask.desktop;
  event.data.data32[1] = 2;  // on the user's behalf, as a pager asks
  xcb_send_event(x_.get(), 0, x_.root(),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&event));
  xcb_flush(x_.get());
  t.lastDesktopRequest = Clock::now();
}

void Iconifier::MarkIconic(xcb_window_t w, std::size_t target) {
  auto hints = x_.Values(w, wmHints_, wmHints_);
  auto it = marked_.find(w);
  if (it == marked_.end()) it = marked_.emplace(w, Marked{target, hints}).first;
  if (hints.size() >= 3 && (hints[0] & kStateHint) && hints[2] == kIconicState) return;  // ours already
  if (!hints.empty()) it->second.hints = hints;  // the program set its own meanwhile
  std::vector<std::uint32_t> iconic = hints;
  iconic.resize(std::max(iconic.size(), kHintsLength), 0);
  iconic[0] |= kStateHint;
  iconic[2] = kIconicState;
  xcb_change_property(x_.get(), XCB_PROP_MODE_REPLACE, w, wmHints_, wmHints_, 32,
                      static_cast<std::uint32_t>(iconic.size()), iconic.data());
  xcb_flush(x_.get());
}

void Iconifier::GiveBack(xcb_window_t w, const Marked& m) {
  if (!m.iconic) return;
  // The program's own hints as they were, or none if it had set none.
  if (!m.hints.empty()) {
    xcb_change_property(x_.get(), XCB_PROP_MODE_REPLACE, w, wmHints_, wmHints_, 32,
                        static_cast<std::uint32_t>(m.hints.size()), m.hints.data());
  } else {
    xcb_delete_property(x_.get(), w, wmHints_);
  }
}

void Iconifier::Unmark(xcb_window_t w, const Marked& m) {
  if (!m.iconic) return;
  auto hints = x_.Values(w, wmHints_, wmHints_);
  // Rewritten by the program since: its own already.
  if (hints.size() < 3 || !(hints[0] & kStateHint) || hints[2] != kIconicState) return;
  const bool ownState = m.hints.size() >= 3 && (m.hints[0] & kStateHint);
  hints[0] = ownState ? hints[0] : hints[0] & ~kStateHint;
  hints[2] = ownState ? m.hints[2] : 0;
  xcb_change_property(x_.get(), XCB_PROP_MODE_REPLACE, w, wmHints_, wmHints_, 32,
                      static_cast<std::uint32_t>(hints.size()), hints.data());
}

void Iconifier::Managed(xcb_window_t w) {
  auto it = marked_.find(w);
  if (it == marked_.end()) {
    Consider(w);
    return;
  }
  const std::size_t target = it->second.target;
  Target& t = targets_[target];
  // Marked iconic before it mapped: only what else was asked is left.
  if (t.chosen == 0) Chosen(t, w, /*markedIconic=*/it->second.iconic);
  // The window manager has read the mark: the program's own initial state
  // goes back, so that a later map of its own (from a tray) is as it asks.
  if (auto own = marked_.find(t.chosen); own != marked_.end()) {
    Unmark(own->first, own->second);
    marked_.erase(own);
  }
  // The program's other windows marked so far are not its first: give them back.
  for (auto m = marked_.begin(); m != marked_.end();) {
    if (m->second.target == target && m->first != t.chosen) {
      GiveBack(m->first, m->second);
      m = marked_.erase(m);
    } else {
      ++m;
    }
  }
  xcb_flush(x_.get());
}

void Iconifier::Handle(const xcb_generic_event_t* event) {
  // The window each kind of event is of, for the next Tick to look at.
  switch (event->response_type & 0x7f) {
    case XCB_MAP_NOTIFY: {
      const xcb_window_t w = reinterpret_cast<const xcb_map_notify_event_t*>(event)->window;
      touched_.insert(w);
      mapped_.insert(w);
      break;
    }
    case XCB_UNMAP_NOTIFY: touched_.insert(reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window); break;
    case XCB_REPARENT_NOTIFY:
      touched_.insert(reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window);
      break;
    case XCB_PROPERTY_NOTIFY: {
      auto* e = reinterpret_cast<const xcb_property_notify_event_t*>(event);
      if (e->window == x_.root()) {
        touchedAll_ = touchedAll_ || e->atom == desktopCount_;
      } else {
        touched_.insert(e->window);
        // A manager that maps only its frame tells a window shown again by its state.
        if (e->atom == wmState_) mapped_.insert(e->window);
      }
      break;
    }
    default: break;
  }
  switch (event->response_type & 0x7f) {
    case XCB_CREATE_NOTIFY:
      OnCreate(*reinterpret_cast<const xcb_create_notify_event_t*>(event));
      break;
    case XCB_PROPERTY_NOTIFY: {
      auto* e = reinterpret_cast<const xcb_property_notify_event_t*>(event);
      if (e->window == x_.root()) {
        OnRootProperty(*e);
      } else {
        OnWindowProperty(*e);
      }
      break;
    }
    case XCB_MAP_NOTIFY:
      OnMap(*reinterpret_cast<const xcb_map_notify_event_t*>(event));
      break;
    case XCB_DESTROY_NOTIFY:
      OnDestroy(*reinterpret_cast<const xcb_destroy_notify_event_t*>(event));
      break;
    case XCB_REPARENT_NOTIFY:
      OnReparent(*reinterpret_cast<const xcb_reparent_notify_event_t*>(event));
      break;
    default:
      break;
  }
}

void Iconifier::OnCreate(const xcb_create_notify_event_t& e) {
  if (e.parent != x_.root()) return;
  // Found by the first look at the screen before its making was read: the
  // same window, and what was done to it (its mark) stands. The end of a
  // window watched so is always read before its id can be given out again.
  if (auto known = watched_.find(e.window); known != watched_.end() && !known->second) return;
  // A new window: whatever was known of a window with this id before is of
  // one that is gone, as the server gives ids out again.
  watched_.erase(e.window);
  marked_.erase(e.window);
  framed_.erase(e.window);
  ForgetIdentity(e.window);
  if (e.override_redirect) return;
  Watch(e.window);
  if (!watched_[e.window]) Consider(e.window);
}

// A window that entered the manager's client list without our seeing it made.
void Iconifier::OnRootProperty(const xcb_property_notify_event_t& e) {
  if (e.atom != clientList_) return;
  for (std::uint32_t w : x_.Values(x_.root(), clientList_, XCB_ATOM_WINDOW)) {
    if (!watched_.count(w)) {
      Watch(w);
      if (!watched_[w]) Consider(w);
    }
  }
}

void Iconifier::OnWindowProperty(const xcb_property_notify_event_t& e) {
  if (!watched_.count(e.window) || watched_[e.window]) return;
  if (e.atom == wmState_ && (e.state == XCB_PROPERTY_DELETE || State(e.window) == kWithdrawnState)) {
    // Withdrawn: as good as gone for its program. A window taken and then
    // withdrawn by its program (to a tray) is the program's to show again:
    // never taken twice.
    bool taken = std::any_of(targets_.begin(), targets_.end(), [&](const Target& t) { return t.chosen == e.window; });
    Forget(e.window);
    if (taken) watched_[e.window] = true;
    return;
  }
  if (e.atom == wmState_ && e.state == XCB_PROPERTY_NEW_VALUE) {
    const auto now = Clock::now();
    for (Target& t : targets_) {
      if (!t.done || t.chosen != e.window || !t.ask.iconify || State(e.window) != kNormalState) continue;
      if (now - t.firstIconic < kProgramsOwnWhile) {
        t.done = false;
        t.iconicSince = {};
      } else {
        t.released = true;
      }
    }
    Managed(e.window);
  } else if (e.atom == wmHints_ && marked_.count(e.window) && marked_[e.window].iconic) {
    // The program wrote its own hints over ours before mapping.
    if (x_.Values(e.window, wmState_, wmState_).empty()) MarkIconic(e.window, marked_[e.window].target);
  } else if (e.atom == startupId_ || e.atom == leader_ || e.atom == pid_ || e.atom == type_ ||
             e.atom == XCB_ATOM_WM_TRANSIENT_FOR) {
    if (e.atom == startupId_ || e.atom == leader_ || e.atom == pid_) ForgetIdentity(e.window);
    // A client leader's id may be what its windows go by.
    if (e.atom == startupId_) {
      std::vector<xcb_window_t> without;
      for (const auto& [w, id] : identities_) {
        if (id.startupId.empty()) without.push_back(w);
      }
      for (xcb_window_t w : without) {
        ForgetIdentity(w);
        IdentityOf(w);
      }
    }
    Consider(e.window);
  }
}

void Iconifier::OnMap(const xcb_map_notify_event_t& e) {
  if (watched_.count(e.window) && !watched_[e.window]) Managed(e.window);
}

// A program that puts its own window inside another of its windows (Tk
// wraps each top-level so) has made it part of a top-level, not one; a
// window manager's frame belongs to the manager's connection instead.
void Iconifier::OnReparent(const xcb_reparent_notify_event_t& e) {
  if (e.parent == x_.root()) framed_.erase(e.window);
  if (e.parent == x_.root() || !watched_.count(e.window) || watched_[e.window]) return;
  const std::uint32_t mask = xcb_get_setup(x_.get())->resource_id_mask;
  if ((e.window & ~mask) != (e.parent & ~mask)) {
    framed_.insert(e.window);
    Managed(e.window);
    return;
  }
  watched_[e.window] = true;
  if (auto m = marked_.find(e.window); m != marked_.end()) {
    GiveBack(e.window, m->second);
    marked_.erase(m);
  }
  Forget(e.window);
  xcb_flush(x_.get());
}

// Forgotten with it: the server gives its id out again.
void Iconifier::OnDestroy(const xcb_destroy_notify_event_t& e) {
  marked_.erase(e.window);
  framed_.erase(e.window);
  ForgetIdentity(e.window);
  watched_.erase(e.window);
  Forget(e.window);
}

// The window taken for a program is gone (a splash screen, say) within the
// program's limit: its other top-level windows are considered again, those
// already there and those to come.
void Iconifier::Forget(xcb_window_t w) {
  dialogs_.erase(w);
  for (auto& [owner, dialogs] : dialogs_) dialogs.erase(std::remove(dialogs.begin(), dialogs.end(), w), dialogs.end());
  bool reopened = false;
  const auto now = Clock::now();
  for (Target& t : targets_) {
    if (t.chosen != w || now >= t.deadline || t.released) continue;
    t.chosen = 0;
    t.done = false;
    t.iconicSince = {};
    t.firstIconic = {};
    reopened = true;
  }
  if (!reopened) return;
  for (const auto& [window, passedOver] : watched_) {
    if (!passedOver && window != w) Consider(window);
  }
}

int Iconifier::State(xcb_window_t w) {
  auto state = x_.Values(w, wmState_, wmState_);
  return state.empty() ? 0 : static_cast<int>(state.front());
}

void Iconifier::RequestIconic(xcb_window_t w) {
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = w;
  event.type = changeState_;
  event.data.data32[0] = kIconicState;
  xcb_send_event(x_.get(), 0, x_.root(),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&event));
  xcb_flush(x_.get());
  for (Target& t : targets_) {
    if (t.chosen == w) t.lastRequest = Clock::now();
  }
}

void Iconifier::Tick() {
  auto now = Clock::now();
  const bool all = touchedAll_;
  std::set<xcb_window_t> touched, mapped;
  touched.swap(touched_);
  mapped.swap(mapped_);
  touchedAll_ = false;
  for (Target& t : targets_) {
    if (t.done) continue;
    if (now >= t.deadline) {
      if (t.ask.tell && !t.told) Tell(t, false);
      continue;
    }
    if (t.chosen == 0) continue;
    // Nothing told of its window, and nothing to ask again yet.
    if (!all && !touched.count(t.chosen) && now < DueAt(t)) continue;
    t.lastLook = now;
    bool iconic = !t.ask.iconify || IconicSettled(t, now, mapped.count(t.chosen) > 0);
    bool desktop = !t.ask.desktop || OnDesktop(t, now);
    if (iconic && desktop && (!t.ask.tell || t.told)) {
      t.done = true;
      // Only a window kept iconic is watched on for a splash that goes.
      t.released = !t.ask.iconify;
    }
  }
}

bool Iconifier::IconicSettled(Target& t, Clock::time_point now, bool mappedAgain) {
  int state = State(t.chosen);
  if (state == static_cast<int>(kIconicState)) {
    if (t.iconicSince == Clock::time_point{}) {
      t.iconicSince = now;
      if (t.firstIconic == Clock::time_point{}) t.firstIconic = now;
      // Its dialogs that came while it was still shown go with it now.
      for (xcb_window_t dialog : dialogs_[t.chosen]) {
        if (State(dialog) == kNormalState) RequestIconic(dialog);
      }
    }
    return now - t.iconicSince >= kSettle;
  }
  // Not iconic (yet, or mapped again by the program): ask, and ask again.
  t.iconicSince = {};
  auto attrs = x_.Attributes(t.chosen);
  bool shown = state != 0 || (attrs && attrs->map_state != XCB_MAP_STATE_UNMAPPED);
  if (!shown) return false;
  if (now - t.lastRequest >= kAskAgain) {
    RequestIconic(t.chosen);
  } else if (t.lastRequest != Clock::time_point{} && (mappedAgain || now - t.lastRequest >= kAskSoon)) {
    // Shown again by its program (gedit maps itself a second time), or a
    // request passed over: asked at once, not a spacing later.
    if (now - t.atOnceSince >= kAskAgain) {
      t.atOnceSince = now;
      t.atOnce = 0;
    }
    if (t.atOnce < kAtOnceInAWhile) {
      ++t.atOnce;
      RequestIconic(t.chosen);
    }
  }
  return false;
}

bool Iconifier::OnDesktop(Target& t, Clock::time_point now) {
  // A window manager without that many workspaces, or none: nothing to do.
  auto count = x_.Values(x_.root(), desktopCount_, XCB_ATOM_CARDINAL);
  if (count.empty() || *t.ask.desktop >= count.front()) return true;
  auto desktop = x_.Values(t.chosen, desktop_, XCB_ATOM_CARDINAL);
  const bool managed = State(t.chosen) != kWithdrawnState || framed_.count(t.chosen);
  if (managed && !desktop.empty() && desktop.front() == *t.ask.desktop) return true;
  if (now - t.lastDesktopRequest >= kAskAgain) RequestDesktop(t);
  return false;
}

}  // namespace vorl::minimize
