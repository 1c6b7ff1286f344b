/*
 * Runs HasDefaultRoute over pairs of literal texts, an IPv4 and an IPv6 table in the layout of
 * Linux's /proc/net/route and /proc/net/ipv6_route. Each case says whether the two together hold a
 * usable default route; one in either table is enough.
 */
#include <gtest/gtest.h>

#include "platform/awaited/network_probe.h"

namespace vorl {
namespace {

const std::string kHeading =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
// A route to one network only: flag 0001 says it is up, but the destination and the mask 00FFFFFF
// are not zero, so it must not count as a default.
const std::string kLinkRoute = "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
// The kernel's own rejecting default on lo, there in every namespace.
const std::string kLoopbackReject =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
    "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200       lo\n";

struct RouteCase {
  const char* name;
  std::string v4, v6;
  bool up;
};
void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

class DefaultRoutes : public testing::TestWithParam<RouteCase> {};

TEST_P(DefaultRoutes, Found) { EXPECT_EQ(HasDefaultRoute(GetParam().v4, GetParam().v6), GetParam().up); }

// The two IPv4 defaults differ in the flags alone: 0003 has the up bit (1) and counts, 0002 lacks
// it and does not.
INSTANTIATE_TEST_SUITE_P(Cases, DefaultRoutes, testing::Values(
    RouteCase{"NothingAtAll", "", "", false},
    RouteCase{"OnlyALinkRouteAndLoopback", kHeading + kLinkRoute, kLoopbackReject, false},
    RouteCase{"IPv4Default", kHeading + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n", kLoopbackReject, true},
    RouteCase{"IPv4DefaultDown", kHeading + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n", "", false},
    RouteCase{"IPv6Default", kHeading,
              "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
              "fd000000000000000000000000000001 00000400 00000003 00000000 00000003     eth0\n", true},
    RouteCase{"Garbage", "x\ny z\n", "1 2 3\n", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorl
