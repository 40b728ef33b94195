#pragma once
// The base of the remote channel's endpoints: the local address and port, the connection
// events and the command event that a derived endpoint feeds from its channels (add
// CommandForwarder() to each channel's CommandReceived).
//
// Dispose calls Close once, however often it is called (also when Close throws, which the
// caller then sees). A derived endpoint calls Dispose in its own destructor: the base's
// destructor cannot reach Close.

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/diagnostics/remote/CommandEventArgs.h"
#include "framework/diagnostics/remote/EndpointEventArgs.h"
#include "platform/base/IPAddress.h"

namespace Framework::Diagnostics::Remote {

class LocalEndpoint {
public:
    virtual ~LocalEndpoint() = default;
    LocalEndpoint(const LocalEndpoint&) = delete;
    LocalEndpoint& operator=(const LocalEndpoint&) = delete;

    void Dispose() { Dispose(true); }
    virtual void Close() = 0;
    virtual bool Send(const std::string& command, const std::vector<std::string>& parameters) = 0;
    virtual bool Send(const std::string& command, const std::vector<std::uint8_t>* payload) = 0;

    EndpointEvent Connected() { return {_connected, EndpointEvent::Adding::Combine}; }
    EndpointEvent Disconnected() { return {_disconnected, EndpointEvent::Adding::Combine}; }
    Commands::CommandEvent CommandReceived() { return {_commandReceived, Commands::CommandEvent::Adding::Combine}; }

    // Raises CommandReceived with this endpoint as sender (the incoming sender is dropped).
    void OnCommandReceived(void* sender, const Commands::CommandEventArgs& e);
    // OnCommandReceived as one handler, to add to and remove from a channel's event.
    const Commands::CommandEventHandler& CommandForwarder() const { return _forwarder; }

    // The machine's host name, asked of the system at each read.
    std::string Hostname() const;
    const Base::IPAddress& LocalAddress() const { return _localAddress; }
    virtual int LocalPort() const { return _localPort; }
    bool IsConnected() const { return _isConnected.load(); }

protected:
    LocalEndpoint(Base::IPAddress localAddress, int localPort);

    virtual void Dispose(bool disposing);
    virtual void OnConnect(const EndpointEventArgs& e);
    virtual void OnDisconnect(const EndpointEventArgs& e);
    void SetIsConnected(bool value) { _isConnected.store(value); }

private:
    bool _isDisposed = false;
    Base::IPAddress _localAddress;
    int _localPort;
    EndpointEventList _connected;
    EndpointEventList _disconnected;
    Commands::CommandEventList _commandReceived;
    Commands::CommandEventHandler _forwarder;
    std::atomic<bool> _isConnected{false};
};

}  // namespace Framework::Diagnostics::Remote
