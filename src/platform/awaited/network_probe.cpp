/*
 * Answers whether the network is up from NetworkManager's state on the system bus or, where that
 * gives no answer, from the kernel's route tables. Up first empties the route news;
 * AskNetworkManager then connects once, finds who owns the name, renews the signal watch if the
 * owner changed, and reads the state. News reports from the bus, the watch and the silent flag
 * that this leaves behind, so it has to be called after Up.
 */
#include "platform/awaited/network_probe.h"

#include <gio/gio.h>

#include "platform/session/session_bus.h"
#include "platform_api/waits.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace vorl {
namespace {

constexpr unsigned kRouteUp = 0x0001;
constexpr unsigned kRouteReject = 0x0200;
constexpr guint32 kConnectedGlobal = 70;
// Bounds one bus step, not a whole look: connecting, finding the owner, setting up the watch and
// reading the state can take up to this long one after the other.
constexpr std::chrono::milliseconds kSystemBusLimit{1000};
constexpr const char* kManagerName = "org.freedesktop.NetworkManager";

// Reads until the stream ends, since files under /proc report no useful size. A file that cannot
// be opened gives an empty string, which HasDefaultRoute takes as no routes.
std::string FileText(const char* path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool Usable(unsigned flags, const std::string& link) {
  return (flags & kRouteUp) && !(flags & kRouteReject) && link != "lo";
}

}  // namespace

bool HasDefaultRoute(const std::string& ipv4Routes, const std::string& ipv6Routes) {
  std::istringstream v4(ipv4Routes);
  std::string line;
  std::getline(v4, line);  // the heading
  while (std::getline(v4, line)) {
    std::istringstream fields(line);
    std::string link, destination, gateway, flags;
    if (!(fields >> link >> destination >> gateway >> flags)) continue;
    // The flags are hexadecimal text: "0003" has bit 0x0001 set and 0x0200 clear, so it counts as
    // usable, while "0201" has both set and is passed over.
    if (destination == "00000000" && Usable(static_cast<unsigned>(std::strtoul(flags.c_str(), nullptr, 16)), link)) return true;
  }
  std::istringstream v6(ipv6Routes);
  while (std::getline(v6, line)) {
    std::istringstream fields(line);
    std::string destination, prefix, source, sourcePrefix, nextHop, metric, refs, use, flags, link;
    if (!(fields >> destination >> prefix >> source >> sourcePrefix >> nextHop >> metric >> refs >> use >> flags >> link)) {
      continue;
    }
    // A zero address alone is not enough: only with prefix length "00" does the entry cover every
    // destination.
    if (destination == std::string(32, '0') && prefix == "00" && Usable(static_cast<unsigned>(std::strtoul(flags.c_str(), nullptr, 16)), link)) {
      return true;
    }
  }
  return false;
}

NetworkProbe::~NetworkProbe() {
  managerNews_.reset();
  g_clear_object(&systemBus_);
}

WaitNews NetworkProbe::News() const {
  WaitNews news;
  if (routes_.Descriptor() >= 0) news.descriptors.push_back(routes_.Descriptor());
  const int manager = managerNews_ ? managerNews_->Descriptor() : -1;
  if (manager >= 0) news.descriptors.push_back(manager);
  // NetworkManager's word counts where it answers: then it must tell too.
  const bool managerAsked = systemBus_ && !managerSilent_;
  // False makes SessionWaits cut its pause to kLookAgain. With no bus, or a silent manager, the
  // route socket alone decides.
  news.complete = routes_.Descriptor() >= 0 && (!managerAsked || manager >= 0);
  news.calm = kLookAgain;
  return news;
}

void NetworkProbe::WatchManager(const std::string& owner) {
  const std::string path = "/org/freedesktop/NetworkManager";
  std::vector<BusSignal> wanted{{"org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                 "NameOwnerChanged", kManagerName}};
  if (!owner.empty()) {
    // Named by unique name because that is the sender a delivered message carries; Matches
    // compares it literally, so the well-known name would not match.
    wanted.push_back({owner, path, kManagerName, "StateChanged", ""});
    wanted.push_back({owner, path, "org.freedesktop.DBus.Properties", "PropertiesChanged", ""});
  }
  // Without this reset the assignment would build the new watch while the old one was still
  // listening.
  managerNews_.reset();
  managerNews_ = std::make_unique<BusNews>(systemBus_, std::move(wanted), kSystemBusLimit);
  watchedOwner_ = owner;
}

void NetworkProbe::SystemBusSilent() {
  record_.Note("no-answer party=\"system bus\" address=" + LogQuoted(systemBusAddress_) +
               " limit-ms=" + std::to_string(kSystemBusLimit.count()));
}

std::optional<std::string> NetworkProbe::ManagerOwner() {
  g_autoptr(GError) error = nullptr;
  g_autoptr(GVariant) reply = g_dbus_connection_call_sync(
      systemBus_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "GetNameOwner",
      g_variant_new("(s)", kManagerName), G_VARIANT_TYPE("(s)"), G_DBUS_CALL_FLAGS_NONE,
      static_cast<int>(kSystemBusLimit.count()), nullptr, &error);
  if (reply) {
    const char* owner = nullptr;
    g_variant_get(reply, "(&s)", &owner);
    return std::string(owner);
  }
  // Three outcomes: a reply gives the unique name, a timeout or closed connection gives nullopt,
  // and another error, such as the bus saying that nobody owns the name, gives an empty string.
  if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_TIMED_OUT) || g_dbus_connection_is_closed(systemBus_)) {
    return std::nullopt;
  }
  return std::string();
}

NetworkProbe::Manager NetworkProbe::AskNetworkManager() {
  if (managerSilent_) return Manager::Absent;
  if (!systemBus_) {
    if (systemBusTried_) return Manager::Absent;
    systemBusTried_ = true;
    g_autofree char* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SYSTEM, nullptr, nullptr);
    if (address) {
      systemBusAddress_ = address;
      systemBus_ = ConnectBusWithin(address, kSystemBusLimit);
      if (!systemBus_) SystemBusSilent();
    }
    if (!systemBus_) return Manager::Absent;
  }
  // Told from here on, before anything is asked: nothing that changes
  // meanwhile is missed.
  if (managerNews_) managerNews_->Take();
  const std::optional<std::string> owner = ManagerOwner();
  if (!owner) {
    // A closed connection is dropped without a note. Either way systemBusTried_ stays set, so
    // later looks go straight to the routes.
    if (!g_dbus_connection_is_closed(systemBus_)) SystemBusSilent();
    managerNews_.reset();
    g_clear_object(&systemBus_);
    return Manager::Absent;
  }
  // Not running: told when it comes.
  if (!managerNews_ || *owner != watchedOwner_) WatchManager(*owner);
  if (owner->empty()) return Manager::Absent;
  // Not started for our asking: where it does not run, the routes tell.
  g_autoptr(GError) error = nullptr;
  g_autoptr(GVariant) reply = g_dbus_connection_call_sync(
      systemBus_, owner->c_str(), "/org/freedesktop/NetworkManager", "org.freedesktop.DBus.Properties", "Get",
      g_variant_new("(ss)", kManagerName, "State"), G_VARIANT_TYPE("(v)"), G_DBUS_CALL_FLAGS_NO_AUTO_START,
      static_cast<int>(kSystemBusLimit.count()), nullptr, &error);
  if (!reply) {
    // Only a timeout silences the manager for good; after another error on an open connection the
    // next Up asks again.
    if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_TIMED_OUT)) {
      managerSilent_ = true;
      record_.Note("no-answer party=NetworkManager limit-ms=" + std::to_string(kSystemBusLimit.count()));
    }
    if (g_dbus_connection_is_closed(systemBus_)) {
      managerNews_.reset();
      g_clear_object(&systemBus_);
    }
    return Manager::Absent;
  }
  g_autoptr(GVariant) value = nullptr;
  g_variant_get(reply, "(v)", &value);
  guint32 state = g_variant_is_of_type(value, G_VARIANT_TYPE_UINT32) ? g_variant_get_uint32(value) : 0;
  // Offline is a final answer: with a state of 60, Up returns false without reading the routes.
  return state == kConnectedGlobal ? Manager::Online : Manager::Offline;
}

bool NetworkProbe::Up() {
  // Emptied before looking, so a route change that comes during the look still wakes the next
  // wait.
  routes_.Take();
  switch (AskNetworkManager()) {
    case Manager::Online: return true;
    case Manager::Offline: return false;
    case Manager::Absent: break;
  }
  return HasDefaultRoute(FileText("/proc/net/route"), FileText("/proc/net/ipv6_route"));
}

}  // namespace vorl
