// vorlboot-minimize: iconifies the first normal top-level window of each
// program it is told about, then exits. It reads "PID STARTUP-ID" lines on
// standard input, one per started program, until the input ends, and gives
// up on a program that shows no window within the time limit.
//
//   vorlboot-minimize [--limit-ms N]
//
// A window is a program's when its _NET_STARTUP_ID is the one the program
// was given, or, for a window without one, when its _NET_WM_PID is the
// program's process id. No other window is touched.
#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Target {
  long pid = 0;
  std::string startupId;
  Clock::time_point deadline;
  bool done = false;
};

class Display {
 public:
  // xcb_connect returns a connection object even when it fails, so ok() has to be asked before
  // root() is used, and the destructor can disconnect in both cases.
  Display() : conn_(xcb_connect(nullptr, nullptr)) {}
  ~Display() { xcb_disconnect(conn_); }
  bool ok() const { return !xcb_connection_has_error(conn_); }
  xcb_connection_t* conn() const { return conn_; }
  xcb_window_t root() const { return xcb_setup_roots_iterator(xcb_get_setup(conn_)).data->root; }

  xcb_atom_t Atom(const char* name) {
    auto* r = xcb_intern_atom_reply(conn_, xcb_intern_atom(conn_, 0, std::strlen(name), name), nullptr);
    xcb_atom_t atom = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    free(r);
    return atom;
  }

  std::vector<uint32_t> Cardinals(xcb_window_t w, xcb_atom_t property, xcb_atom_t type) {
    auto* r = xcb_get_property_reply(
        conn_, xcb_get_property(conn_, 0, w, property, type, 0, 4096), nullptr);
    std::vector<uint32_t> values;
    if (r && r->format == 32) {
      auto* data = static_cast<uint32_t*>(xcb_get_property_value(r));
      // The length comes in bytes, so 12 bytes are 3 values. A property that is missing or of
      // another type gives an empty list.
      values.assign(data, data + xcb_get_property_value_length(r) / 4);
    }
    free(r);
    return values;
  }

  std::string Text(xcb_window_t w, xcb_atom_t property) {
    auto* r = xcb_get_property_reply(
        conn_, xcb_get_property(conn_, 0, w, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
    std::string text;
    if (r && r->format == 8) {
      text.assign(static_cast<char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
    }
    free(r);
    return text;
  }

 private:
  xcb_connection_t* conn_;
};

}  // namespace

int main(int argc, char** argv) {
  long limitMs = 30000;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--limit-ms") == 0) limitMs = std::atol(argv[i + 1]);
  }
  Display display;
  if (!display.ok()) return 1;
  xcb_connection_t* conn = display.conn();
  const xcb_window_t root = display.root();
  const xcb_atom_t clientList = display.Atom("_NET_CLIENT_LIST");
  const xcb_atom_t startupIdAtom = display.Atom("_NET_STARTUP_ID");
  const xcb_atom_t wmPid = display.Atom("_NET_WM_PID");
  const xcb_atom_t windowType = display.Atom("_NET_WM_WINDOW_TYPE");
  const xcb_atom_t typeNormal = display.Atom("_NET_WM_WINDOW_TYPE_NORMAL");
  const xcb_atom_t changeState = display.Atom("WM_CHANGE_STATE");

  // Without a window manager there is nobody to iconify a window.
  if (display.Cardinals(root, display.Atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW).empty()) {
    return 0;
  }

  uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
  // Asked for before any target is read, so that a change of the window list during the work below
  // arrives as an event.
  xcb_change_window_attributes(conn, root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(conn);

  std::vector<Target> targets;
  std::set<xcb_window_t> passed;  // iconified already
  std::string pending;
  bool inputOpen = true;

  auto isNormalTopLevel = [&](xcb_window_t w) {
    auto* r = xcb_get_property_reply(
        conn, xcb_get_property(conn, 0, w, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1), nullptr);
    bool transient = r && xcb_get_property_value_length(r) > 0;
    free(r);
    if (transient) return false;
    auto types = display.Cardinals(w, windowType, XCB_ATOM_ATOM);
    // A window that states no type counts as normal; of several types the first decides.
    return types.empty() || types.front() == typeNormal;
  };

  auto iconify = [&](xcb_window_t w) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = w;
    event.type = changeState;
    event.data.data32[0] = 3;  // IconicState
    // The message goes to the root window with these masks so that it reaches the window manager,
    // which does the iconifying.
    xcb_send_event(conn, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(conn);
  };

  auto scan = [&] {
    if (std::none_of(targets.begin(), targets.end(), [](const Target& t) { return !t.done; })) return;
    for (xcb_window_t w : display.Cardinals(root, clientList, XCB_ATOM_WINDOW)) {
      if (passed.count(w) || !isNormalTopLevel(w)) continue;
      std::string id = display.Text(w, startupIdAtom);
      auto pids = display.Cardinals(w, wmPid, XCB_ATOM_CARDINAL);
      for (Target& t : targets) {
        if (t.done) continue;
        // A window with a startup id is judged by that alone, even if its process id would match.
        bool mine = !id.empty() ? id == t.startupId
                                : (!pids.empty() && static_cast<long>(pids.front()) == t.pid);
        if (mine) {
          iconify(w);
          t.done = true;
          passed.insert(w);
          // A window serves one target only. If two targets have the same process id, the first
          // window goes to the earlier one and the next window to the other.
          break;
        }
      }
    }
  };

  for (;;) {
    bool waiting = false;
    auto now = Clock::now();
    for (const Target& t : targets) waiting |= !t.done && now < t.deadline;
    if (!inputOpen && !waiting) return 0;

    pollfd fds[2] = {{xcb_get_file_descriptor(conn), POLLIN, 0}, {0, POLLIN, 0}};
    // The 200 ms limit lets deadlines be noticed when nothing happens. It also bounds the delay of
    // events that xcb queued while scan waited for replies, since those no longer make the
    // descriptor readable. Once the input has ended it is left out, because a closed pipe would
    // wake poll at once every time.
    poll(fds, inputOpen ? 2 : 1, 200);
    if (inputOpen && (fds[1].revents & (POLLIN | POLLHUP))) {
      char buf[4096];
      ssize_t n = read(0, buf, sizeof buf);
      if (n <= 0) {
        inputOpen = false;
      } else {
        pending.append(buf, static_cast<std::size_t>(n));
        std::size_t nl;
        // Input may arrive cut anywhere: after "41 a\n42", program 41 becomes a target and "42"
        // waits in `pending` for the rest of its line.
        while ((nl = pending.find('\n')) != std::string::npos) {
          std::istringstream line(pending.substr(0, nl));
          pending.erase(0, nl + 1);
          Target t;
          // A line that does not start with a number is dropped. One without a startup id leaves
          // it empty, and the program is then matched by process id alone.
          if (line >> t.pid) {
            line >> t.startupId;
            t.deadline = Clock::now() + std::chrono::milliseconds(limitMs);
            targets.push_back(t);
          }
        }
        // The window may have been there before its line was read, and then no change of the list
        // would announce it.
        scan();
      }
    }
    bool listChanged = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(conn)) {
      // The top bit marks events sent by other clients and is masked off before the type is
      // compared. All waiting events are read first, so several list changes cost a single scan.
      if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
          reinterpret_cast<xcb_property_notify_event_t*>(event)->atom == clientList) {
        listChanged = true;
      }
      free(event);
    }
    if (xcb_connection_has_error(conn)) return 1;
    if (listChanged) scan();
  }
}
