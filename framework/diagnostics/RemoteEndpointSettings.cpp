#include "framework/diagnostics/RemoteEndpointSettings.h"

#include <utility>

namespace Framework::Diagnostics {

int RemoteEndpointSettings::port() {
    std::lock_guard guard(_lock);
    return _port;
}

bool RemoteEndpointSettings::SetPort(int value) {
    if (value < 0 || value > 65535) return false;
    std::lock_guard guard(_lock);
    _port = value;
    return true;
}

std::vector<std::string> RemoteEndpointSettings::allowList() {
    std::lock_guard guard(_lock);
    return _allowList;
}

void RemoteEndpointSettings::SetAllowList(std::vector<std::string> addresses) {
    std::lock_guard guard(_lock);
    _allowList = std::move(addresses);
}

std::string RemoteEndpointSettings::accessToken() {
    std::lock_guard guard(_lock);
    return _accessToken;
}

void RemoteEndpointSettings::SetAccessToken(std::string token) {
    std::lock_guard guard(_lock);
    _accessToken = std::move(token);
}

int RemoteEndpointSettings::tokenWaitMs() {
    std::lock_guard guard(_lock);
    return _tokenWaitMs;
}

bool RemoteEndpointSettings::SetTokenWaitMs(int value) {
    if (value < 1) return false;
    std::lock_guard guard(_lock);
    _tokenWaitMs = value;
    return true;
}

int RemoteEndpointSettings::maxWaitingPeers() {
    std::lock_guard guard(_lock);
    return _maxWaitingPeers;
}

bool RemoteEndpointSettings::SetMaxWaitingPeers(int value) {
    if (value < 1) return false;
    std::lock_guard guard(_lock);
    _maxWaitingPeers = value;
    return true;
}

void RemoteEndpointSettings::Reset() {
    std::lock_guard guard(_lock);
    _port = 0;
    _allowList.clear();
    _accessToken.clear();
    _tokenWaitMs = kDefaultTokenWaitMs;
    _maxWaitingPeers = kDefaultMaxWaitingPeers;
}

}  // namespace Framework::Diagnostics
