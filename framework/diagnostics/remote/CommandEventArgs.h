#pragma once
// The record of one received command message: its name as received and its payload. A
// message from a channel always has a payload (empty when the message carried none); a
// notice about a name (the registry's unknown commands) has none.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/HandlerList.h"

namespace Framework::Diagnostics::Remote::Commands {

class CommandEventArgs final {
public:
    CommandEventArgs(std::string command, std::optional<std::vector<std::uint8_t>> payload)
        : _command(std::move(command)), _payload(std::move(payload)) {}

    const std::string& Command() const { return _command; }
    const std::optional<std::vector<std::uint8_t>>& Payload() const { return _payload; }

private:
    std::string _command;
    std::optional<std::vector<std::uint8_t>> _payload;
};

// Handlers take (sender, record); the sender is the object that raised the event.
using CommandEventHandler = Handler<void*, const CommandEventArgs&>;
using CommandEventList = HandlerList<void*, const CommandEventArgs&>;
using CommandEvent = EventAccess<void*, const CommandEventArgs&>;

}  // namespace Framework::Diagnostics::Remote::Commands
