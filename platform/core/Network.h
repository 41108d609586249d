#pragma once

struct ifaddrs;

namespace Platform {

enum class NetworkReachability { NotReachable, ViaCarrierData, ViaLocalAreaNetwork };

// The host's view of its network, from its network interfaces. A desktop has no carrier data
// network, so ViaCarrierData is never reported here; any usable interface counts as a local
// area network.
class Network {
public:
    // Re-read at most once a second: listing the interfaces costs a system call and an
    // allocation, and callers may ask every frame.
    static NetworkReachability Reachability();

    // What a getifaddrs list gives: an interface that is up and running, not the loopback,
    // with an IPv4 or IPv6 address means a local area network; none means not reachable.
    static NetworkReachability ReachabilityOf(const ifaddrs* interfaces);
};

}  // namespace Platform
