#include "framework/diagnostics/remote/CalderService.h"

#include "platform/base/Exception.h"

namespace Framework::Diagnostics::Remote::Services {

CalderService::CalderService() : _commandsManager(std::make_unique<Commands::CommandManager>()) {}

CalderService::~CalderService() { Dispose(); }

void CalderService::SetEndpoint(LocalEndpoint* endpoint) {
    _endpoint = endpoint;
    if (_commandsManager) _commandsManager->SetEndpoint(endpoint);
}

LocalEndpoint& CalderService::RequireEndpoint() const {
    if (_endpoint == nullptr) throw Base::InvalidOperationException("The service has no endpoint.");
    return *_endpoint;
}

bool CalderService::IsConnected() const { return RequireEndpoint().IsConnected(); }
std::string CalderService::LocalAddress() const { return RequireEndpoint().LocalAddress().ToString(); }
int CalderService::LocalPort() const { return RequireEndpoint().LocalPort(); }

void CalderService::Dispose(bool) {
    if (_isDisposed) return;
    _isDisposed = true;
    std::unique_ptr<Commands::CommandManager> manager = std::move(_commandsManager);
    _endpoint = nullptr;
    if (manager) manager->Dispose();
}

}  // namespace Framework::Diagnostics::Remote::Services
