/*
 * Looks names up in both directions by moving addresses between IPAddress and the resolver's
 * socket structures. A name goes to getaddrinfo and its result list is filtered into a vector; an
 * address is laid out as a sockaddr and given to getnameinfo. Nothing is kept between calls, and a
 * lookup blocks its caller until the resolver answers.
 */
#include "platform/base/Dns.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace Base {

std::string Dns::GetHostName() {
    // The zero fill and the spare byte keep the name terminated, as gethostname need not terminate
    // a name that it cuts.
    char name[HOST_NAME_MAX + 1] = {};
    if (::gethostname(name, sizeof name - 1) != 0) return {};
    return name;
}

std::optional<std::vector<IPAddress>> Dns::GetHostAddresses(std::string_view host) {
    const std::string name(host);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Without a socket type the resolver may list an address once for each type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // On failure there is no list to free, so this return may skip freeaddrinfo.
    if (name.empty() || ::getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0) return std::nullopt;
    std::vector<IPAddress> addresses;
    for (const addrinfo* a = found; a != nullptr; a = a->ai_next) {
        std::optional<IPAddress> address;
        if (a->ai_family == AF_INET) {
            const auto* in = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
            address = IPAddress::FromBytes(AddressFamily::InterNetwork,
                                           reinterpret_cast<const std::uint8_t*>(&in->sin_addr));
        } else if (a->ai_family == AF_INET6) {
            const auto* in6 = reinterpret_cast<const sockaddr_in6*>(a->ai_addr);
            address = IPAddress::FromBytes(AddressFamily::InterNetworkV6,
                                           reinterpret_cast<const std::uint8_t*>(&in6->sin6_addr));
        }
        // Other families leave `address` empty. The linear search keeps the resolver's order,
        // which sorting would lose.
        if (address && std::find(addresses.begin(), addresses.end(), *address) == addresses.end())
            addresses.push_back(*address);
    }
    ::freeaddrinfo(found);
    return addresses;
}

std::optional<std::string> Dns::GetHostName(const IPAddress& address) {
    sockaddr_storage storage{};
    socklen_t length = 0;
    if (address.Family() == AddressFamily::InterNetwork) {
        auto* in = reinterpret_cast<sockaddr_in*>(&storage);
        in->sin_family = AF_INET;
        std::memcpy(&in->sin_addr, address.Bytes(), 4);
        length = sizeof(sockaddr_in);
    } else {
        auto* in6 = reinterpret_cast<sockaddr_in6*>(&storage);
        in6->sin6_family = AF_INET6;
        std::memcpy(&in6->sin6_addr, address.Bytes(), 16);
        length = sizeof(sockaddr_in6);
    }
    char name[NI_MAXHOST] = {};
    // NI_NAMEREQD turns a missing name into a failure; without it the numeric address would come
    // back as if it were a name.
    if (::getnameinfo(reinterpret_cast<sockaddr*>(&storage), length, name, sizeof name, nullptr, 0, NI_NAMEREQD) != 0)
        return std::nullopt;
    return std::string(name);
}

}  // namespace Base
