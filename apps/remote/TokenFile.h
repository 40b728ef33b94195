#pragma once
// The access token of cellblock-remote: the text of a file without its trailing line break.

#include <optional>
#include <string>

namespace RemoteApp {

// None, with the reason, when the file cannot be read or holds no token.
std::optional<std::string> ReadTokenFile(const std::string& path, std::string& error);

}  // namespace RemoteApp
