#include "framework/diagnostics/remote/LocalEndpoint.h"

#include "platform/base/Dns.h"

namespace Framework::Diagnostics::Remote {

LocalEndpoint::LocalEndpoint(Base::IPAddress localAddress, int localPort)
    : _localAddress(localAddress),
      _localPort(localPort),
      _forwarder([this](void* sender, const Commands::CommandEventArgs& e) { OnCommandReceived(sender, e); }) {}

void LocalEndpoint::OnCommandReceived(void*, const Commands::CommandEventArgs& e) { _commandReceived.Raise(this, e); }

std::string LocalEndpoint::Hostname() const { return Base::Dns::GetHostName(); }

void LocalEndpoint::Dispose(bool) {
    if (_isDisposed) return;
    _isDisposed = true;  // also when Close throws: it is not called again
    Close();
}

void LocalEndpoint::OnConnect(const EndpointEventArgs& e) { _connected.Raise(this, e); }

void LocalEndpoint::OnDisconnect(const EndpointEventArgs& e) { _disconnected.Raise(this, e); }

}  // namespace Framework::Diagnostics::Remote
