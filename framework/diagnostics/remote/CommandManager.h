#pragma once
// The registry of remote commands: a handler per lower-cased name, run when the attached
// endpoint receives a message of that name.
//
//   manager.RegisterCommand("Ping", ParameterizedCommandHandler([](const auto& p) { ... }));
//   manager.SetEndpoint(&endpoint);   // "ping", "PING" and "Ping" now reach the handler
//
// Names are lower-cased by the invariant ASCII rule when registered and when received;
// UnregisterCommand compares the name as given, without lower-casing it. A received name
// without a command raises InvalidCommandReceived (lower-cased name, no payload).
//
// Dispatch runs on the thread that raised the endpoint's event (a channel's reader thread)
// and allocates nothing once warm. Commands are registered before the endpoint is attached,
// or on the dispatching thread; several reader threads may dispatch at once.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/diagnostics/remote/CommandEventArgs.h"
#include "framework/diagnostics/remote/CommandHandlers.h"
#include "framework/diagnostics/remote/LocalEndpoint.h"

namespace Framework::Diagnostics::Remote::Commands {

namespace Internal {
class ICalderCommand;
}

class CommandManager final {
public:
    CommandManager();
    ~CommandManager();
    CommandManager(const CommandManager&) = delete;
    CommandManager& operator=(const CommandManager&) = delete;

    // A missing handler raises ArgumentNullException naming "handler"; a name registered
    // before, in any letter case, raises InvalidOperationException "Command {0} already
    // registered" with the lower-cased name. Either way nothing changes.
    void RegisterCommand(const std::string& command, RawCommandHandler handler);
    void RegisterCommand(const std::string& command, ParameterizedCommandHandler handler);
    void RegisterCommand(const std::string& command, StringCommandHandler handler);
    // Whether an entry named exactly `command` was removed.
    bool UnregisterCommand(const std::string& command);

    LocalEndpoint* Endpoint() const { return _endpoint; }
    // Detaches from the endpoint attached before, attaches to this one (none detaches only).
    void SetEndpoint(LocalEndpoint* endpoint);

    CommandEvent InvalidCommandReceived() { return {_invalidCommandReceived, CommandEvent::Adding::Combine}; }

    // Detaches from the endpoint; the commands stay registered.
    void Dispose();

    // Runs the command registered under the name (lower-cased) with the payload.
    void InvokeCommand(std::string_view command, const std::vector<std::uint8_t>* data);

private:
    void RegisterCommand(const std::string& name, std::unique_ptr<Internal::ICalderCommand> command);
    void OnInvalidCommandReceived(std::string command);
    void ReleaseEndpoint();

    bool _isDisposed = false;
    LocalEndpoint* _endpoint = nullptr;
    std::map<std::string, std::unique_ptr<Internal::ICalderCommand>, std::less<>> _commandsMap;
    CommandEventList _invalidCommandReceived;
    CommandEventHandler _onCommandReceived;
};

}  // namespace Framework::Diagnostics::Remote::Commands
