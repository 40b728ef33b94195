#pragma once
// The device's own network addresses.

#include <string>

namespace Framework {

enum class AddressFamily { IPv4, IPv6 };

class IPManager {
public:
    // A setting: the IPv4 address to give instead of looking at the interfaces; empty, the
    // default, looks.
    static inline std::string ConfiguredIPv4;

    // IPv4: ConfiguredIPv4 when set, else the first address on an interface that is up and
    // not loopback, else "127.0.0.1". IPv6: the first address on an interface that is up,
    // loopback interfaces last; empty when there is none.
    static std::string GetIP(AddressFamily family);
};

}  // namespace Framework
