/*
 * Answers questions on the host name, the hour and the power supply from the sources it was given.
 * The constructor fills in the system's own calls for host name and time where none were set, so
 * the methods can call them without a test.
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

}  // namespace

RealSurroundings::RealSurroundings(SurroundingsSources sources) : sources_(std::move(sources)) {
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

std::string RealSurroundings::HostName() { return sources_.hostName(); }

int RealSurroundings::LocalHour() {
  int hour = sources_.localTime().tm_hour;
  // An hour outside 0 to 23 from a given source counts as 0.
  return hour >= 0 && hour < 24 ? hour : 0;
}

bool RealSurroundings::OnMainsPower() {
  bool battery = false;
  std::error_code error;
  // With the error code form a folder that cannot be opened gives no entries instead of throwing;
  // no battery is then seen, and the answer is mains power.
  for (const auto& supply : std::filesystem::directory_iterator(sources_.powerSupplies, error)) {
    const std::string type = Attribute(supply.path() / "type");
    if (type == "Mains" && Attribute(supply.path() / "online") == "1") return true;
    // Only remembered, since an online Mains supply may still come later in the listing, whose
    // order is not fixed.
    if (type == "Battery" && Attribute(supply.path() / "scope") != "Device") battery = true;
  }
  return !battery;
}

}  // namespace vorl
