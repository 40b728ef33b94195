#pragma once
// The record of an endpoint's connection events: the peer's address text and a message.

#include <string>
#include <utility>

#include "core/HandlerList.h"

namespace Framework::Diagnostics::Remote {

class EndpointEventArgs final {
public:
    EndpointEventArgs() = default;
    explicit EndpointEventArgs(std::string remoteEndpoint) : _remoteEndpoint(std::move(remoteEndpoint)) {}
    EndpointEventArgs(std::string remoteEndpoint, std::string message)
        : _remoteEndpoint(std::move(remoteEndpoint)), _message(std::move(message)) {}

    const std::string& RemoteEndpoint() const { return _remoteEndpoint; }
    const std::string& Message() const { return _message; }

private:
    std::string _remoteEndpoint;
    std::string _message;
};

using EndpointEventHandler = Handler<void*, const EndpointEventArgs&>;
using EndpointEventList = HandlerList<void*, const EndpointEventArgs&>;
using EndpointEvent = EventAccess<void*, const EndpointEventArgs&>;

}  // namespace Framework::Diagnostics::Remote
