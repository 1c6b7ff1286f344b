/*
 * Each read sends one request and waits for its reply, so each call costs a round trip to the
 * server. OwnReply frees the reply on return, so results are copied out first. A null reply, such
 * as for a window already gone, becomes an empty result, not an error.
 */
#include "xcb/x_connection.h"

#include <cstring>

#include "xcb/x_reply.h"

namespace vorl {

xcb_atom_t XConnection::Atom(const char* name) {
  auto r = OwnReply(xcb_intern_atom_reply(conn_, xcb_intern_atom(conn_, 0, std::strlen(name), name), nullptr));
  return r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

std::vector<std::uint32_t> XConnection::Values(xcb_window_t w, xcb_atom_t property, xcb_atom_t type) {
  // The limit is in 32-bit units: at most 4096 values come back. A missing property has format 0
  // and one of another type comes without its value, so both end up empty.
  auto r = OwnReply(xcb_get_property_reply(conn_, xcb_get_property(conn_, 0, w, property, type, 0, 4096), nullptr));
  std::vector<std::uint32_t> values;
  if (r && r->format == 32) {
    auto* data = static_cast<std::uint32_t*>(xcb_get_property_value(r.get()));
    // The length is in bytes: 12 bytes make 3 values.
    values.assign(data, data + xcb_get_property_value_length(r.get()) / 4);
  }
  return values;
}

std::string XConnection::Text(xcb_window_t w, xcb_atom_t property) {
  auto r = OwnReply(xcb_get_property_reply(
      conn_, xcb_get_property(conn_, 0, w, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr));
  std::string text;
  if (r && r->format == 8) {
    text.assign(static_cast<char*>(xcb_get_property_value(r.get())), xcb_get_property_value_length(r.get()));
  }
  return text;
}

std::optional<xcb_get_window_attributes_reply_t> XConnection::Attributes(xcb_window_t w) {
  auto r = OwnReply(xcb_get_window_attributes_reply(conn_, xcb_get_window_attributes(conn_, w), nullptr));
  if (!r) return std::nullopt;
  return *r;
}

std::vector<xcb_window_t> XConnection::Children(xcb_window_t w) {
  auto r = OwnReply(xcb_query_tree_reply(conn_, xcb_query_tree(conn_, w), nullptr));
  if (!r) return {};
  xcb_window_t* children = xcb_query_tree_children(r.get());
  return std::vector<xcb_window_t>(children, children + xcb_query_tree_children_length(r.get()));
}

}  // namespace vorl
