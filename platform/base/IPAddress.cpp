/*
 * Keeps both address families in one 16-byte array with a family tag, converting to and from text
 * through inet_pton and inet_ntop. The factories and the parser go through FromBytes, which sets
 * up the array so that the defaulted equality works.
 */
#include "platform/base/IPAddress.h"

#include <arpa/inet.h>

#include <cstring>

#include "platform/base/Exception.h"

namespace Base {

IPAddress::IPAddress() : _bytes{127, 0, 0, 1} {}

IPAddress IPAddress::Loopback() {
    const std::uint8_t bytes[4] = {127, 0, 0, 1};
    return FromBytes(AddressFamily::InterNetwork, bytes);
}

IPAddress IPAddress::IPv6Loopback() {
    std::uint8_t bytes[16] = {};
    bytes[15] = 1;
    return FromBytes(AddressFamily::InterNetworkV6, bytes);
}

IPAddress IPAddress::Any() {
    const std::uint8_t bytes[4] = {0, 0, 0, 0};
    return FromBytes(AddressFamily::InterNetwork, bytes);
}

std::optional<IPAddress> IPAddress::TryParse(std::string_view text) {
    // inet_pton needs a terminated string, which a string_view does not promise.
    const std::string terminated(text);
    std::uint8_t bytes[16] = {};
    if (::inet_pton(AF_INET, terminated.c_str(), bytes) == 1) return FromBytes(AddressFamily::InterNetwork, bytes);
    if (::inet_pton(AF_INET6, terminated.c_str(), bytes) == 1) return FromBytes(AddressFamily::InterNetworkV6, bytes);
    return std::nullopt;
}

IPAddress IPAddress::Parse(std::string_view text) {
    std::optional<IPAddress> address = TryParse(text);
    if (!address) throw FormatException("An invalid IP address was specified.");
    return *address;
}

IPAddress IPAddress::FromBytes(AddressFamily family, const std::uint8_t* bytes) {
    IPAddress address;
    address._family = family;
    address._bytes = {};
    std::memcpy(address._bytes.data(), bytes, family == AddressFamily::InterNetwork ? 4 : 16);
    return address;
}

bool IPAddress::IsLoopback() const {
    if (_family == AddressFamily::InterNetwork) return _bytes[0] == 127;
    static constexpr std::uint8_t kLoopback6[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    static constexpr std::uint8_t kMappedPrefix[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
    if (std::memcmp(_bytes.data(), kLoopback6, 16) == 0) return true;
    return std::memcmp(_bytes.data(), kMappedPrefix, 12) == 0 && _bytes[12] == 127;
}

std::string IPAddress::ToString() const {
    char text[INET6_ADDRSTRLEN] = {};
    const int af = _family == AddressFamily::InterNetwork ? AF_INET : AF_INET6;
    if (::inet_ntop(af, _bytes.data(), text, sizeof text) == nullptr) return {};
    return text;
}

}  // namespace Base
