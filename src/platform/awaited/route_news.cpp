/*
 * Listens on a netlink socket for the kernel's messages on links, addresses and routes, and uses
 * them only as a sign that something changed: Take throws their content away. Where the socket
 * cannot be opened or bound, socket_ is -1 and Take does nothing.
 */
#include "platform/awaited/route_news.h"

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace vorl {

RouteNews::RouteNews() {
  socket_ = socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE);
  if (socket_ < 0) return;
  sockaddr_nl address{};
  address.nl_family = AF_NETLINK;
  address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR | RTMGRP_IPV4_ROUTE | RTMGRP_IPV6_ROUTE;
  if (bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(socket_);
    socket_ = -1;
  }
}

RouteNews::~RouteNews() {
  if (socket_ >= 0) close(socket_);
}

void RouteNews::Take() {
  if (socket_ < 0) return;
  char buffer[8192];
  // An overrun (ENOBUFS) has told as well; the routes are read whole anyway.
  for (int i = 0; i < 64; ++i) {
    if (recv(socket_, buffer, sizeof buffer, MSG_DONTWAIT) < 0 && errno != ENOBUFS) break;
  }
}

}  // namespace vorl
