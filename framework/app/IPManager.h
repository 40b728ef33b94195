#pragma once
// The device's own network addresses.

#include <string>

namespace Framework {

enum class AddressFamily { IPv4, IPv6 };

class IPManager {
public:
    // The first local address of the family on an interface that is up, loopback
    // interfaces last; empty when there is none.
    static std::string GetIP(AddressFamily family);
};

}  // namespace Framework
