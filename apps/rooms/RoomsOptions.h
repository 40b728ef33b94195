#pragma once
// The command line of cellblock-rooms:
//   --port P    the UDP port to serve on (0, the default, picks a free one)
//   --host H    the address to bind (default 127.0.0.1)
//   --quiet     no line per room and player, only the address and the stop
//   --threads N the network threads, sharing the port (1 to 64; default the machine's
//               hardware threads, at most 4)
//   --drop P    for tests and trials: drop P % (0 to 100) of the datagrams the server
//               receives, at random
//   --delay MS  for tests and trials: hold each datagram the server receives for MS
//               milliseconds (0 to 10000) before taking it in
//   --help      the usage, and nothing else
// Each flag once at most; a port is a whole number from 0 to 65535.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace RoomsApp {

struct RoomsOptions {
    uint16_t Port = 0;
    std::string Host = "127.0.0.1";
    bool Quiet = false;
    // 0: the default (DefaultThreads).
    int32_t Threads = 0;
    int32_t DropPercent = 0;
    int32_t DelayMs = 0;
    bool Help = false;
};

struct ParsedOptions {
    std::optional<RoomsOptions> Options;
    std::string Error;  // why parsing failed, when it did
};

ParsedOptions ParseOptions(const std::vector<std::string>& arguments);
// The network threads without --threads: the machine's hardware threads, at most 4.
int32_t DefaultThreads();
std::string Usage();

}  // namespace RoomsApp
