#include "framework/diagnostics/remote/CommandManager.h"

#include <utility>

#include "framework/diagnostics/remote/internal/CalderCommands.h"
#include "platform/base/Exception.h"

namespace Framework::Diagnostics::Remote::Commands {

namespace {

void LowerAsciiInto(std::string& out, std::string_view name) {
    out.assign(name);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

template <class H>
void RequireHandler(const H& handler) {
    if (!handler) throw Base::ArgumentNullException("handler");
}

}  // namespace

CommandManager::CommandManager()
    : _onCommandReceived([this](void*, const CommandEventArgs& e) {
          InvokeCommand(e.Command(), e.Payload() ? &*e.Payload() : nullptr);
      }) {}

CommandManager::~CommandManager() { Dispose(); }

void CommandManager::RegisterCommand(const std::string& command, RawCommandHandler handler) {
    RequireHandler(handler);
    RegisterCommand(command, std::make_unique<Internal::RawCalderCommand>(std::move(handler)));
}

void CommandManager::RegisterCommand(const std::string& command, ParameterizedCommandHandler handler) {
    RequireHandler(handler);
    RegisterCommand(command, std::make_unique<Internal::ParameterizedCalderCommand>(std::move(handler)));
}

void CommandManager::RegisterCommand(const std::string& command, StringCommandHandler handler) {
    RequireHandler(handler);
    RegisterCommand(command, std::make_unique<Internal::StringCalderCommand>(std::move(handler)));
}

void CommandManager::RegisterCommand(const std::string& name, std::unique_ptr<Internal::ICalderCommand> command) {
    std::string lower;
    LowerAsciiInto(lower, name);
    if (_commandsMap.contains(lower)) throw Base::InvalidOperationException("Command " + lower + " already registered");
    _commandsMap.emplace(std::move(lower), std::move(command));
}

bool CommandManager::UnregisterCommand(const std::string& command) { return _commandsMap.erase(command) > 0; }

void CommandManager::SetEndpoint(LocalEndpoint* endpoint) {
    if (endpoint == _endpoint) return;
    ReleaseEndpoint();
    _endpoint = endpoint;
    if (_endpoint) _endpoint->CommandReceived().Add(_onCommandReceived);
}

void CommandManager::Dispose() {
    if (_isDisposed) return;
    ReleaseEndpoint();
    _isDisposed = true;
}

void CommandManager::ReleaseEndpoint() {
    if (_endpoint == nullptr) return;
    _endpoint->CommandReceived().Remove(_onCommandReceived);
    _endpoint = nullptr;
}

void CommandManager::InvokeCommand(std::string_view command, const std::vector<std::uint8_t>* data) {
    thread_local std::string lower;  // each reader thread dispatches with its own
    LowerAsciiInto(lower, command);
    const auto found = _commandsMap.find(lower);
    if (found == _commandsMap.end()) {
        OnInvalidCommandReceived(lower);
        return;
    }
    found->second->Execute(data);
}

void CommandManager::OnInvalidCommandReceived(std::string command) {
    _invalidCommandReceived.Raise(this, CommandEventArgs(std::move(command), std::nullopt));
}

}  // namespace Framework::Diagnostics::Remote::Commands
