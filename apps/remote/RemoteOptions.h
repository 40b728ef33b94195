#pragma once
// The command line of cellblock-remote:
//   serve [--port P] --token-file FILE
//   send HOST:PORT --token-file FILE COMMAND [PARAM ...]
//   --help
// Flags come before COMMAND (each once); every word after COMMAND is a parameter. A port
// is a whole number from 0 to 65535 (1 to 65535 in HOST:PORT).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace RemoteApp {

struct RemoteOptions {
    enum class Mode { Help, Serve, Send };
    Mode Action = Mode::Help;
    int Port = 0;
    std::string Host;  // send
    std::string TokenFile;
    std::string Command;  // send
    std::vector<std::string> Parameters;
};

struct ParsedOptions {
    std::optional<RemoteOptions> Options;
    std::string Error;  // why parsing failed, when it did
};

ParsedOptions ParseOptions(const std::vector<std::string>& arguments);
std::string Usage();

}  // namespace RemoteApp
