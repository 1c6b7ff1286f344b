#pragma once
// Whether the network is up: NetworkManager's own word where it answers on
// the system bus, else a default route in the kernel's routing tables.
#include <memory>
#include <optional>
#include <string>

#include "platform/awaited/bus_news.h"
#include "platform/awaited/route_news.h"
#include "platform_api/start_log.h"
#include "platform_api/wait_news.h"

struct _GDBusConnection;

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
  // What tells that Up may have changed: NetworkManager's signals and the
  // kernel's route messages; asked after Up.
  WaitNews News() const;

 private:
  enum class Manager { Online, Offline, Absent };
  Manager AskNetworkManager();
  // Who owns NetworkManager's name now: its unique name, empty where none;
  // nullopt where the bus did not answer.
  std::optional<std::string> ManagerOwner();
  // NetworkManager's changes told from `owner` alone, and its name's owner
  // changes from the bus; asked again whenever the owner changes.
  void WatchManager(const std::string& owner);
  // Told once: the bus is not asked again.
  void SystemBusSilent();

  StartLog& record_;
  _GDBusConnection* systemBus_ = nullptr;
  // Asked once: a bus or a NetworkManager that did not answer is not asked
  // again on every look; the routes tell from then on.
  bool systemBusTried_ = false;
  std::string systemBusAddress_;
  bool managerSilent_ = false;
  std::unique_ptr<BusNews> managerNews_;
  std::string watchedOwner_;
  RouteNews routes_;
};

}  // namespace vorl
