#pragma once
// Which local process holds an X resource: asked of the X server's own
// resource extension, which knows each local client's pid.
#include <sys/types.h>
#include <xcb/xcb.h>

#include <cstdint>

namespace vorl {

class XConnection;

// The pid of the local client that made `resource`; 0 when the server does
// not know it (a remote client, no resource extension, no such resource).
pid_t LocalClientPid(XConnection& x, std::uint32_t resource);

}  // namespace vorl
