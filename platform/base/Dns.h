#pragma once
// Host names and their addresses, through the system's resolver (getaddrinfo, getnameinfo).
// Failures are answers, not errors: none, or the empty list, and nothing is thrown.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/IPAddress.h"

namespace Base {

class Dns {
public:
    // The machine's own host name (asked of the system at each call); empty when it fails.
    static std::string GetHostName();
    // The addresses of a host name or of an address text, in the resolver's order, each once.
    // None when the name does not resolve.
    static std::optional<std::vector<IPAddress>> GetHostAddresses(std::string_view host);
    // The host name the resolver gives for an address; none when it has no name for it.
    static std::optional<std::string> GetHostName(const IPAddress& address);
};

}  // namespace Base
