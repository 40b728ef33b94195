#pragma once
// The base of a remote service: a command registry of its own (Commands) attached to the
// service's endpoint, and connection events the derived service raises as it sees fit
// (nothing ties them to the endpoint's own).
//
// Disposing detaches the registry from the endpoint and forgets both; the endpoint itself is
// neither closed nor disposed. IsConnected, LocalAddress and LocalPort need an endpoint
// (without one they raise InvalidOperationException).

#include <memory>
#include <string>

#include "framework/diagnostics/remote/CommandManager.h"
#include "framework/diagnostics/remote/EndpointEventArgs.h"
#include "framework/diagnostics/remote/LocalEndpoint.h"

namespace Framework::Diagnostics::Remote::Services {

class CalderService {
public:
    virtual ~CalderService();
    CalderService(const CalderService&) = delete;
    CalderService& operator=(const CalderService&) = delete;

    void Dispose() { Dispose(true); }

    // Null once disposed.
    Commands::CommandManager* Commands() const { return _commandsManager.get(); }
    LocalEndpoint* Endpoint() const { return _endpoint; }
    // Keeps the endpoint and attaches the registry to it.
    void SetEndpoint(LocalEndpoint* endpoint);

    bool IsConnected() const;
    std::string LocalAddress() const;
    int LocalPort() const;

    EndpointEvent Connected() { return {_connected, EndpointEvent::Adding::Combine}; }
    EndpointEvent Disconnected() { return {_disconnected, EndpointEvent::Adding::Combine}; }

protected:
    CalderService();
    virtual void Dispose(bool disposing);
    void OnConnect(const EndpointEventArgs& e) { _connected.Raise(this, e); }
    void OnDisconnect(const EndpointEventArgs& e) { _disconnected.Raise(this, e); }

private:
    LocalEndpoint& RequireEndpoint() const;

    bool _isDisposed = false;
    LocalEndpoint* _endpoint = nullptr;
    std::unique_ptr<Commands::CommandManager> _commandsManager;
    EndpointEventList _connected;
    EndpointEventList _disconnected;
};

}  // namespace Framework::Diagnostics::Remote::Services
