/*
 * Checks how a list of network interfaces is turned into a reachability answer. Small flag and
 * family pairs are linked into a getifaddrs-style list, so the table can cover machines unlike the
 * one running the tests. A last test asks about the real host and asserts only what must hold on
 * any of them.
 */
#include "platform/core/Network.h"

#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <vector>

using Platform::Network;
using Platform::NetworkReachability;

namespace {

struct Interface {
    unsigned flags;
    // AF_UNSPEC for an interface listed without an address.
    sa_family_t family;
};

// Both flags are needed: the table drops one at a time, and either loss makes the interface
// unreachable.
constexpr unsigned kUp = IFF_UP | IFF_RUNNING;

// Links the entries the way getifaddrs does and asks what they give.
NetworkReachability ReachabilityOf(const std::vector<Interface>& interfaces) {
    // Both vectors get their full size before any pointer is taken, since growing them later would
    // leave ifa_addr and ifa_next dangling.
    std::vector<sockaddr_storage> addresses(interfaces.size());
    std::vector<ifaddrs> entries(interfaces.size());
    // ifa_name is a non-const char*, so it needs a writable array and not a literal.
    char name[] = "if";
    for (size_t i = 0; i < interfaces.size(); ++i) {
        addresses[i].ss_family = interfaces[i].family;
        entries[i] = ifaddrs{};
        entries[i].ifa_name = name;
        entries[i].ifa_flags = interfaces[i].flags;
        // getifaddrs may list an interface with a null address, so the code under test must check
        // before reading the family.
        entries[i].ifa_addr = interfaces[i].family == AF_UNSPEC
                                  ? nullptr
                                  : reinterpret_cast<sockaddr*>(&addresses[i]);
        // The last entry ends the list with null.
        entries[i].ifa_next = i + 1 < entries.size() ? &entries[i + 1] : nullptr;
    }
    return Network::ReachabilityOf(entries.empty() ? nullptr : entries.data());
}

TEST(NetworkTest, AnUpNonLoopbackInterfaceWithAnAddressIsALocalAreaNetwork) {
    struct Case {
        const char* name;
        std::vector<Interface> interfaces;
        NetworkReachability expected;
    };
    // The last case puts two entries that do not count before one that does, so the walk must not
    // stop at the first.
    const Case cases[] = {
        {"no interfaces", {}, NetworkReachability::NotReachable},
        {"loopback only", {{kUp | IFF_LOOPBACK, AF_INET}}, NetworkReachability::NotReachable},
        {"IPv4", {{kUp, AF_INET}}, NetworkReachability::ViaLocalAreaNetwork},
        {"IPv6", {{kUp, AF_INET6}}, NetworkReachability::ViaLocalAreaNetwork},
        {"down", {{IFF_RUNNING, AF_INET}}, NetworkReachability::NotReachable},
        {"up without a link", {{IFF_UP, AF_INET}}, NetworkReachability::NotReachable},
        {"link layer entry only", {{kUp, AF_PACKET}}, NetworkReachability::NotReachable},
        {"no address", {{kUp, AF_UNSPEC}}, NetworkReachability::NotReachable},
        {"after the loopback",
         {{kUp | IFF_LOOPBACK, AF_INET}, {kUp, AF_PACKET}, {kUp, AF_INET}},
         NetworkReachability::ViaLocalAreaNetwork},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReachabilityOf(c.interfaces), c.expected);
    }
}

TEST(NetworkTest, TheHostIsNeverOnCarrierData) {
    // The host may be offline or on a network, so neither of those answers can be demanded.
    const NetworkReachability reachability = Network::Reachability();
    EXPECT_NE(reachability, NetworkReachability::ViaCarrierData);
}

}  // namespace
