#pragma once
// A command name with its parameters, as a later Send takes them.

#include <string>
#include <utility>
#include <vector>

namespace Framework::Diagnostics::Remote::Services {

class PendingMessage final {
public:
    PendingMessage() = default;

    std::string Command;
    const std::vector<std::string>& Parameters() const { return _parameters; }
    std::vector<std::string>& Parameters() { return _parameters; }

private:
    std::vector<std::string> _parameters;
};

}  // namespace Framework::Diagnostics::Remote::Services
