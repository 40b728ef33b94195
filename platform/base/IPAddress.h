#pragma once
// An IPv4 or IPv6 address, parsed from and written as text the way the sockets layer does it:
// dotted form for IPv4 ("127.0.0.1"), the shortest colon form for IPv6 ("::1"). Parsing
// takes exactly those forms; any other text is malformed.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Base {

enum class AddressFamily { InterNetwork, InterNetworkV6 };

class IPAddress {
public:
    // 127.0.0.1.
    IPAddress();
    static IPAddress Loopback();
    static IPAddress IPv6Loopback();
    static IPAddress Any();

    // None for a malformed text.
    static std::optional<IPAddress> TryParse(std::string_view text);
    // A malformed text raises FormatException (a caller's error: the text is not an address).
    static IPAddress Parse(std::string_view text);
    // From the 4 or 16 bytes in network order of a socket address (`family` tells which).
    static IPAddress FromBytes(AddressFamily family, const std::uint8_t* bytes);

    AddressFamily Family() const { return _family; }
    // 4 bytes for IPv4, 16 for IPv6, in network order.
    const std::uint8_t* Bytes() const { return _bytes.data(); }
    std::size_t ByteCount() const { return _family == AddressFamily::InterNetwork ? 4 : 16; }
    // 127.0.0.0/8, ::1, and IPv4 loopback mapped into IPv6 (::ffff:127.x.y.z).
    bool IsLoopback() const;
    std::string ToString() const;

    friend bool operator==(const IPAddress& a, const IPAddress& b) = default;

private:
    AddressFamily _family = AddressFamily::InterNetwork;
    std::array<std::uint8_t, 16> _bytes{};
};

// An address with a port, as a socket's end reports it.
struct IPEndPoint {
    IPAddress Address;
    int Port = 0;
};

}  // namespace Base
