#pragma once
// The command line of cellblock-rooms:
//   --port P   the UDP port to serve on (0, the default, picks a free one)
//   --host H   the address to bind (default 127.0.0.1)
//   --help     the usage, and nothing else
// Each flag once at most; a port is a whole number from 0 to 65535.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace RoomsApp {

struct RoomsOptions {
    uint16_t Port = 0;
    std::string Host = "127.0.0.1";
    bool Help = false;
};

struct ParsedOptions {
    std::optional<RoomsOptions> Options;
    std::string Error;  // why parsing failed, when it did
};

ParsedOptions ParseOptions(const std::vector<std::string>& arguments);
std::string Usage();

}  // namespace RoomsApp
