#pragma once
// i3's IPC socket (sway's protocol): I3SOCK where the session gives it, else
// the path i3 keeps on the X display's root window in I3_SOCKET_PATH, which
// is all `i3 --get-socketpath` reads. Only a socket that accepts within the
// deadline counts: i3 leaves the root's property behind when it ends.
#include <chrono>
#include <string>

namespace vorl::sway {

// Empty where no i3 answers.
std::string I3SocketPath(const char* i3sock, const std::string& x11Display, std::chrono::milliseconds limit);

}  // namespace vorl::sway
