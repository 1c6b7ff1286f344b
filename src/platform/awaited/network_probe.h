#pragma once
// Whether the network is up: NetworkManager's own word where it answers on
// the system bus, else a default route in the kernel's routing tables.
#include <string>

struct _GDBusConnection;

namespace vorl {

// From the text of /proc/net/route and /proc/net/ipv6_route: a default
// route that is up and not a rejecting one, on a link other than lo.
bool HasDefaultRoute(const std::string& ipv4Routes, const std::string& ipv6Routes);

class NetworkProbe {
 public:
  NetworkProbe() = default;
  ~NetworkProbe();
  NetworkProbe(const NetworkProbe&) = delete;
  NetworkProbe& operator=(const NetworkProbe&) = delete;

  bool Up();

 private:
  enum class Manager { Online, Offline, Absent };
  Manager AskNetworkManager();

  _GDBusConnection* systemBus_ = nullptr;
};

}  // namespace vorl
