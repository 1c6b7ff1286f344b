#include "platform/session/display_claim.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>

namespace vorl {
namespace {

// A directory only we can write to, or none: the runtime directory, else a
// folder of ours in /tmp that nobody else made first.
std::optional<std::string> PrivateDirectory(const EnvLookup& env) {
  auto ours = [](const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
           (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
  };
  const char* runtime = env("XDG_RUNTIME_DIR");
  if (runtime && runtime[0] == '/' && ours(runtime)) return std::string(runtime);
  std::string fallback = "/tmp/vorlboot-" + std::to_string(getuid());
  if (mkdir(fallback.c_str(), 0700) != 0 && errno != EEXIST) return std::nullopt;
  if (!ours(fallback)) return std::nullopt;
  return fallback;
}

// Any display name as one file name part, no two names alike.
std::string FileNamePart(const std::string& display) {
  std::string out;
  for (unsigned char c : display) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ':' ||
                 c == '.' || c == '-' || c == '_';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02x", c);
      out += hex;
    }
  }
  return out;
}

}  // namespace

std::string ClaimedDisplay(const EnvLookup& env) {
  const char* x = env("DISPLAY");
  if (x && *x) {
    std::string display = x;
    if (display.rfind("unix:", 0) == 0) display.erase(0, 4);
    // ":0.0" and ":0" are one display.
    std::size_t colon = display.rfind(':');
    std::size_t dot = display.find('.', colon == std::string::npos ? 0 : colon);
    if (colon != std::string::npos && dot != std::string::npos &&
        display.find_first_not_of("0123456789", dot + 1) == std::string::npos) {
      display.resize(dot);
    }
    return "x11-" + display;
  }
  const char* wayland = env("WAYLAND_DISPLAY");
  if (wayland && *wayland) return std::string("wayland-") + wayland;
  return "";
}

DisplayClaim::DisplayClaim(const EnvLookup& env) {
  std::string display = ClaimedDisplay(env);
  if (display.empty()) return;
  std::optional<std::string> dir = PrivateDirectory(env);
  if (!dir) return;
  std::string path = *dir + "/vorlboot-" + FileNamePart(display) + ".lock";
  fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd_ < 0) return;
  if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    outcome_ = Outcome::Ours;
  } else if (errno == EWOULDBLOCK) {
    outcome_ = Outcome::HeldByAnother;
  }
}

DisplayClaim::~DisplayClaim() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace vorl
