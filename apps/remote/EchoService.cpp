/*
 * Registers a single command handler that sends the received parameters back under the same
 * command name, then attaches the service to the endpoint it was given.
 */
#include "apps/remote/EchoService.h"

#include "apps/remote/SentParameters.h"

#include <string>
#include <vector>

namespace RemoteApp {

using namespace Framework::Diagnostics::Remote;

EchoService::EchoService(LocalEndpoint& endpoint) {
    Commands()->RegisterCommand("echo", Commands::ParameterizedCommandHandler([this](const std::vector<std::string>& p) {
        Endpoint()->Send("echo", SentParameters(p));
    }));
    SetEndpoint(&endpoint);
}

}  // namespace RemoteApp
