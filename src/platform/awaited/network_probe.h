#pragma once
// Whether the network is up: NetworkManager's own word where it answers on
// the system bus, else a default route in the kernel's routing tables.
#include <string>

struct _GDBusConnection;

#include "platform_api/start_log.h"

namespace vorl {

// From the text of /proc/net/route and /proc/net/ipv6_route: a default
// route that is up and not a rejecting one, on a link other than lo.
bool HasDefaultRoute(const std::string& ipv4Routes, const std::string& ipv6Routes);

class NetworkProbe {
 public:
  // `record`: where a system bus or a NetworkManager that does not answer
  // is told of, once.
  explicit NetworkProbe(StartLog& record = StartLog::None()) : record_(record) {}
  ~NetworkProbe();
  NetworkProbe(const NetworkProbe&) = delete;
  NetworkProbe& operator=(const NetworkProbe&) = delete;

  bool Up();

 private:
  enum class Manager { Online, Offline, Absent };
  Manager AskNetworkManager();

  StartLog& record_;
  _GDBusConnection* systemBus_ = nullptr;
  // Asked once: a bus or a NetworkManager that did not answer is not asked
  // again on every look; the routes tell from then on.
  bool systemBusTried_ = false;
  bool managerSilent_ = false;
};

}  // namespace vorl
