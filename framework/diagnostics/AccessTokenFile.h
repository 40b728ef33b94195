#pragma once
// The access token a developer tool is given in a file (cellblock-debug's prototype store,
// cellblock-remote's endpoint): the file's text without its trailing line break ("\n" or
// "\r\n"), so a token written by an editor or `echo` reads the same as one written without.

#include <optional>
#include <string>

namespace Framework::Diagnostics {

// None when the file cannot be read; the text may be empty.
std::optional<std::string> ReadAccessTokenFile(const std::string& path);

}  // namespace Framework::Diagnostics
