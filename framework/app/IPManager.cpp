/*
 * Finds one address of the requested family as text: a configured IPv4 value wins outright,
 * otherwise a single pass over the system's interface list takes the first match that is up and
 * not loopback. The list belongs to this function from getifaddrs until freeifaddrs, so the loop
 * leaves by break and the results are copied into strings before the list goes.
 */
#include "framework/app/IPManager.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace Framework {

std::string IPManager::GetIP(AddressFamily family) {
    if (family == AddressFamily::IPv4 && !ConfiguredIPv4.empty()) return ConfiguredIPv4;
    const int wanted = family == AddressFamily::IPv4 ? AF_INET : AF_INET6;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return family == AddressFamily::IPv4 ? std::string("127.0.0.1") : std::string();
    std::string found;
    std::string loopback;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        // The system can list an interface with no address at all, so the null test has to come
        // before sa_family is read.
        if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != wanted) continue;
        if ((entry->ifa_flags & IFF_UP) == 0) continue;
        char text[INET6_ADDRSTRLEN] = {};
        const void* address = wanted == AF_INET
                                  ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr)
                                  : static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(entry->ifa_addr)->sin6_addr);
        if (inet_ntop(wanted, address, text, sizeof text) == nullptr) continue;
        if ((entry->ifa_flags & IFF_LOOPBACK) != 0) {
            if (loopback.empty()) loopback = text;
        } else {
            found = text;
            break;
        }
    }
    freeifaddrs(list);
    if (!found.empty()) return found;
    // The remembered loopback address serves IPv6 only; IPv4 falls back to the fixed text.
    return family == AddressFamily::IPv4 ? std::string("127.0.0.1") : loopback;
}

}  // namespace Framework
