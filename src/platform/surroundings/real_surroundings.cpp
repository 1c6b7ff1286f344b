/*
 * Answers questions about the session and the machine from the sources handed in. The session's
 * answers come from environment variables, the host name and the hour from callables, and the
 * power state from small attribute files. No answer is kept between calls, so each call reads its
 * source afresh.
 */
#include "platform/surroundings/real_surroundings.h"

#include <sys/utsname.h>

#include <cstring>
#include <fstream>
#include <system_error>

namespace vorl {
namespace {

// The first line of a small sysfs attribute; empty where it cannot be read.
std::string Attribute(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
  return line;
}

bool Set(const char* value) { return value && *value; }

}  // namespace

RealSurroundings::RealSurroundings(SurroundingsSources sources) : sources_(std::move(sources)) {
  // Filled in here so that HostName and LocalHour can call them unchecked; env gets no default and
  // must be callable.
  if (!sources_.hostName) {
    sources_.hostName = [] {
      struct utsname name {};
      return uname(&name) == 0 ? std::string(name.nodename) : std::string();
    };
  }
  if (!sources_.localTime) {
    sources_.localTime = [] {
      std::time_t now = std::time(nullptr);
      std::tm local{};
      localtime_r(&now, &local);
      return local;
    };
  }
}

std::vector<std::string> RealSurroundings::CurrentDesktops() {
  std::vector<std::string> names;
  const char* desktops = sources_.env("XDG_CURRENT_DESKTOP");
  if (!desktops) return names;
  std::string_view list(desktops);
  std::size_t start = 0;
  while (start <= list.size()) {
    // For "ubuntu:GNOME" the parts run from 0 to 6 and from 7 to 12, and start then becomes 13,
    // past the size, which ends the loop; empty parts are skipped.
    std::size_t end = std::min(list.find(':', start), list.size());
    if (end > start) names.emplace_back(list.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

std::string RealSurroundings::SessionKind() {
  const char* type = sources_.env("XDG_SESSION_TYPE");
  if (type && (std::strcmp(type, "x11") == 0 || std::strcmp(type, "wayland") == 0)) return type;
  if (Set(sources_.env("WAYLAND_DISPLAY"))) return "wayland";
  if (Set(sources_.env("DISPLAY"))) return "x11";
  return {};
}

std::string RealSurroundings::HostName() { return sources_.hostName(); }

int RealSurroundings::LocalHour() {
  int hour = sources_.localTime().tm_hour;
  return hour >= 0 && hour < 24 ? hour : 0;
}

bool RealSurroundings::OnMainsPower() {
  bool battery = false;
  std::error_code error;
  for (const auto& supply : std::filesystem::directory_iterator(sources_.powerSupplies, error)) {
    const std::string type = Attribute(supply.path() / "type");
    if (type == "Mains" && Attribute(supply.path() / "online") == "1") return true;
    // Only noted, since a later entry may still be an online mains supply, which decides at once.
    if (type == "Battery" && Attribute(supply.path() / "scope") != "Device") battery = true;
  }
  return !battery;
}

}  // namespace vorl
