#include "framework/diagnostics/remote/NetworkHelper.h"

#include "platform/base/Dns.h"
#include "platform/base/Exception.h"
#include "platform/engine/Application.h"

namespace Framework::Diagnostics::Remote {

bool NetworkHelper::IsOnline() {
    if (Engine::Application::internetReachability() == Engine::NetworkReachability::NotReachable) return false;
    return LatestRequestSucceeded.load();
}

std::optional<Base::IPAddress> NetworkHelper::FindLocalIP() {
    const std::string host = Base::Dns::GetHostName();
    const auto addresses = Base::Dns::GetHostAddresses(host);
    if (!addresses) throw Base::SocketException("The host name '" + host + "' does not resolve.");
    for (const Base::IPAddress& address : *addresses)
        if (address.Family() == Base::AddressFamily::InterNetwork) return address;
    return std::nullopt;
}

std::optional<Base::IPAddress> NetworkHelper::FindLocalIP(std::string_view host) {
    const auto addresses = Base::Dns::GetHostAddresses(host);
    if (!addresses || addresses->empty()) return std::nullopt;
    return addresses->front();
}

std::string NetworkHelper::FindHostname(std::string_view ip) { return FindHostname(Base::IPAddress::Parse(ip)); }

std::string NetworkHelper::FindHostname(const Base::IPAddress& ip) { return Base::Dns::GetHostName(ip).value_or(""); }

}  // namespace Framework::Diagnostics::Remote
