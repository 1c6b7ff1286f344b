#include "platform/session/display_claim.h"
#include "platform/xdg/base_dirs.h"
#include "xcb/x_client_pid.h"
#include "xcb/x_connection.h"
#include "xcb/x_reply.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>

namespace vorl {
namespace {

// "unix:N", "unix/:N", "host/unix:N" and ":0N" name the display ":N" of this machine.
std::string LocalDisplayName(std::string display) {
  for (const char* prefix : {"unix/", "unix"}) {
    if (display.rfind(prefix, 0) == 0 && display.find(':') == std::strlen(prefix)) {
      display.erase(0, std::strlen(prefix));
    }
  }
  if (std::size_t slash = display.find("/unix:"); slash != std::string::npos) display.erase(0, slash + 5);
  std::size_t colon = display.rfind(':');
  if (colon == std::string::npos) return display;
  std::string host = display.substr(0, colon);
  std::string rest = display.substr(colon + 1);
  // ":0.0" and ":0" are one display.
  std::size_t dot = rest.find('.');
  std::string number = rest.substr(0, dot);
  if (dot != std::string::npos && rest.find_first_not_of("0123456789", dot + 1) != std::string::npos) return display;
  if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return display;
  number.erase(0, std::min(number.find_first_not_of('0'), number.size() - 1));
  return host + ":" + number;
}

// The real user of a process, from /proc; -1 when it is gone or unreadable.
long ProcessUser(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("Uid:", 0) == 0) return std::strtol(line.c_str() + 4, nullptr, 10);
  }
  return -1;
}

}  // namespace

std::string ClaimedDisplay(const EnvLookup& env) {
  const char* x = env("DISPLAY");
  if (x && *x) return "x11-" + LocalDisplayName(x);
  const char* wayland = env("WAYLAND_DISPLAY");
  if (!wayland || !*wayland) return "";
  // The compositor's socket: a name is in the runtime folder. Known by the
  // socket itself where it is there, however it is named.
  const std::string runtime = RuntimeFolder(env);
  const std::string socket = wayland[0] == '/' || runtime.empty() ? std::string(wayland) : runtime + "/" + wayland;
  struct stat st {};
  if (stat(socket.c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) {
    return "wayland-" + std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
  }
  return "wayland-" + socket;
}

bool DisplayClaim::ClaimX() {
  if (!x_->ok()) {
    x_.reset();
    return false;
  }
  xcb_connection_t* x = x_->get();
  // The programs started must not hold the claim on after us.
  int fd = xcb_get_file_descriptor(x);
  fcntl(fd, F_SETFD, fcntl(fd, F_GETFD) | FD_CLOEXEC);
  const std::string name = "VORLBOOT_CHOOSER_U" + std::to_string(getuid());
  auto atom = OwnReply(
      xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr));
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
  if (!atom || !screen) {
    why_ = "the X server did not answer";
    return true;
  }
  xcb_window_t window = xcb_generate_id(x);
  xcb_create_window(x, 0, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0,
                    nullptr);
  // Looked at and taken in one step: two choosers starting at once never both take it.
  xcb_grab_server(x);
  auto owner = OwnReply(xcb_get_selection_owner_reply(x, xcb_get_selection_owner(x, atom->atom), nullptr));
  const bool free = owner && owner->owner == XCB_WINDOW_NONE;
  if (free) xcb_set_selection_owner(x, window, atom->atom, XCB_CURRENT_TIME);
  xcb_ungrab_server(x);
  auto now = OwnReply(xcb_get_selection_owner_reply(x, xcb_get_selection_owner(x, atom->atom), nullptr));
  if (!owner || !now) {
    why_ = "the X server did not answer";
  } else if (!free) {
    // A chooser of ours, or somebody else's squatting, told by the server's
    // own word on who holds it; a holder whose user it cannot tell is taken
    // for a chooser of ours, as before.
    const pid_t holder = LocalClientPid(*x_, owner->owner);
    const long user = holder > 0 ? ProcessUser(holder) : -1;
    if (user >= 0 && user != static_cast<long>(getuid())) {
      why_ = "its name is held by another user";
    } else {
      outcome_ = Outcome::HeldByAnother;
    }
  } else if (now->owner == window) {
    outcome_ = Outcome::Ours;
  } else {
    outcome_ = Outcome::HeldByAnother;
  }
  return true;
}

void DisplayClaim::ClaimSocket(const std::string& display) {
  // In the abstract namespace: no file, no folder, gone with its holder.
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::string name = "vorlboot/" + std::to_string(getuid()) + "/" + display;
  if (name.size() + 1 > sizeof address.sun_path) {
    name = "vorlboot/" + std::to_string(getuid()) + "/h" + std::to_string(std::hash<std::string>{}(display));
  }
  std::memcpy(address.sun_path + 1, name.data(), name.size());
  const socklen_t length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  socket_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket_ < 0) {
    why_ = std::strerror(errno);
    return;
  }
  if (bind(socket_, reinterpret_cast<sockaddr*>(&address), length) == 0 && listen(socket_, 1) == 0) {
    outcome_ = Outcome::Ours;
    return;
  }
  const int error = errno;
  close(socket_);
  socket_ = -1;
  if (error != EADDRINUSE) {
    why_ = std::strerror(error);
    return;
  }
  // Held: by a chooser of ours, or by somebody else's squatting on the name.
  int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ucred peer{};
  socklen_t size = sizeof peer;
  if (probe >= 0 && connect(probe, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
      getsockopt(probe, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid()) {
    outcome_ = Outcome::HeldByAnother;
  } else {
    why_ = "its name is held by another user";
  }
  if (probe >= 0) close(probe);
}

DisplayClaim::DisplayClaim(const EnvLookup& env, const std::function<void()>& environmentRead) {
  const std::string display = ClaimedDisplay(env);
  // xcb reads XAUTHORITY and HOME as it connects; nothing after it reads
  // the environment.
  if (display.rfind("x11-", 0) == 0) x_ = std::make_unique<XConnection>(env("DISPLAY"));
  if (environmentRead) environmentRead();
  if (display.empty()) {
    why_ = "no display";
    return;
  }
  if (x_ && ClaimX()) return;
  ClaimSocket(display);
}

DisplayClaim::~DisplayClaim() {
  if (socket_ >= 0) close(socket_);
}

}  // namespace vorl
