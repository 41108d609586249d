/*
 * Judges reachability from the host's interface list and keeps the answer in function-local
 * statics, so calls within the refresh interval cost only a clock read. The judging is separate
 * from the system call and works on any list passed in.
 */
#include "platform/core/Network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <chrono>

namespace Platform {
namespace {

constexpr std::chrono::seconds kRefreshInterval{1};

NetworkReachability ReadInterfaces() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return NetworkReachability::NotReachable;
    }
    const NetworkReachability reachability = Network::ReachabilityOf(interfaces);
    freeifaddrs(interfaces);
    return reachability;
}

bool IsUsable(const ifaddrs& entry) {
    constexpr unsigned kUp = IFF_UP | IFF_RUNNING;
    // Both flags must be set, hence the comparison with the whole mask rather than with zero.
    if ((entry.ifa_flags & kUp) != kUp || (entry.ifa_flags & IFF_LOOPBACK) != 0) {
        return false;
    }
    // getifaddrs may list an interface without an address, so the pointer is tested before the
    // family is read.
    return entry.ifa_addr != nullptr &&
           (entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6);
}

}  // namespace

NetworkReachability Network::Reachability() {
    using Clock = std::chrono::steady_clock;
    static Clock::time_point readAt;
    static NetworkReachability last = NetworkReachability::NotReachable;
    static bool read = false;
    const Clock::time_point now = Clock::now();
    // The flag forces the first reading; a failed one is also kept for the full interval.
    if (!read || now - readAt >= kRefreshInterval) {
        last = ReadInterfaces();
        readAt = now;
        read = true;
    }
    return last;
}

NetworkReachability Network::ReachabilityOf(const ifaddrs* interfaces) {
    for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
        if (IsUsable(*entry)) {
            return NetworkReachability::ViaLocalAreaNetwork;
        }
    }
    return NetworkReachability::NotReachable;
}

}  // namespace Platform
