#pragma once
// Small network queries of the remote channel (not the reachability watcher of core/).

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/IPAddress.h"

namespace Framework::Diagnostics::Remote {

class NetworkHelper {
public:
    // For code that makes network requests to record whether its latest one succeeded;
    // false at start.
    static inline std::atomic<bool> LatestRequestSucceeded{false};

    // False when the device reaches no network at all; otherwise LatestRequestSucceeded.
    static bool IsOnline();
    // The first IPv4 address of the machine's own host name; none when it has none. A host
    // name that does not resolve raises SocketException.
    static std::optional<Base::IPAddress> FindLocalIP();
    // The first IPv4 or IPv6 address of a host name or address text, in the resolver's
    // order; none when it has none or does not resolve.
    static std::optional<Base::IPAddress> FindLocalIP(std::string_view host);
    // The host name of an address; empty when the resolver has none. A malformed address
    // text raises FormatException.
    static std::string FindHostname(std::string_view ip);
    static std::string FindHostname(const Base::IPAddress& ip);
};

}  // namespace Framework::Diagnostics::Remote
