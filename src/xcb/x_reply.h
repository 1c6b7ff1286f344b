#pragma once
// An xcb reply or event, owned: xcb hands them out to be freed with free().
#include <cstdlib>
#include <memory>

namespace vorl {

struct XcbFree {
  void operator()(void* reply) const { std::free(reply); }
};

template <typename T>
using XcbReply = std::unique_ptr<T, XcbFree>;

// Takes what an xcb_*_reply() or xcb_wait_for_event() returned, null included.
template <typename T>
XcbReply<T> OwnReply(T* reply) {
  return XcbReply<T>(reply);
}

}  // namespace vorl
