#pragma once
// The three shapes of a remote command's handler: the payload's bytes, the payload as
// UTF-8 text, and the payload split into parameters (ParameterForm).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Framework::Diagnostics::Remote::Commands {

using RawCommandHandler = std::function<void(const std::vector<std::uint8_t>& data)>;
using StringCommandHandler = std::function<void(const std::string& text)>;
using ParameterizedCommandHandler = std::function<void(const std::vector<std::string>& parameters)>;

}  // namespace Framework::Diagnostics::Remote::Commands
