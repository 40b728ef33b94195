#include "apps/rooms/RoomsOptions.h"

#include <algorithm>
#include <set>
#include <thread>

#include "platform/base/Parse.h"
#include "platform/rooms/RoomServer.h"

namespace RoomsApp {

namespace {

constexpr int32_t MaxThreads = Rooms::RoomServerSettings::MaxThreads;
constexpr int32_t MostDefaultThreads = 4;

ParsedOptions Fail(std::string error) { return {std::nullopt, std::move(error)}; }

// A whole number of digits only, from 0 to `maximum`.
template <class T>
std::optional<T> WholeNumber(const std::string& value, T maximum) {
    const bool digits = !value.empty() && value.find_first_not_of("0123456789") == std::string::npos;
    const std::optional<T> number = digits ? Base::TryParseInteger<T>(value, Base::Culture::Invariant()) : std::nullopt;
    return number && *number <= maximum ? number : std::nullopt;
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
    RoomsOptions options;
    std::set<std::string> seen;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        if (flag == "--help") {
            options.Help = true;
            continue;
        }
        const bool valued =
            flag == "--port" || flag == "--host" || flag == "--drop" || flag == "--delay" || flag == "--threads";
        if (!valued && flag != "--quiet") {
            return Fail("unknown argument '" + flag + "'");
        }
        if (!seen.insert(flag).second) {
            return Fail(flag + " given twice");
        }
        if (flag == "--quiet") {
            options.Quiet = true;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            return Fail(flag + " needs a value");
        }
        const std::string& value = arguments[++i];
        if (flag == "--host") {
            if (value.empty()) {
                return Fail("--host needs an address");
            }
            options.Host = value;
        } else if (flag == "--port") {
            const std::optional<uint16_t> port = WholeNumber<uint16_t>(value, 65535);
            if (!port) {
                return Fail("--port takes a port from 0 to 65535, not '" + value + "'");
            }
            options.Port = *port;
        } else if (flag == "--threads") {
            const std::optional<int32_t> threads = WholeNumber<int32_t>(value, MaxThreads);
            if (!threads || *threads < 1) {
                return Fail("--threads takes a number of threads from 1 to " + std::to_string(MaxThreads) + ", not '" +
                            value + "'");
            }
            options.Threads = *threads;
        } else if (flag == "--drop") {
            const std::optional<int32_t> percent = WholeNumber<int32_t>(value, 100);
            if (!percent) {
                return Fail("--drop takes a share in percent from 0 to 100, not '" + value + "'");
            }
            options.DropPercent = *percent;
        } else {
            const std::optional<int32_t> delay = WholeNumber<int32_t>(value, 10000);
            if (!delay) {
                return Fail("--delay takes milliseconds from 0 to 10000, not '" + value + "'");
            }
            options.DelayMs = *delay;
        }
    }
    return {options, ""};
}

int32_t DefaultThreads() {
    const auto hardware = static_cast<int32_t>(std::thread::hardware_concurrency());
    return std::clamp(hardware, 1, MostDefaultThreads);
}

std::string Usage() {
    return "Usage: cellblock-rooms [--port P] [--host H] [--quiet] [--threads N] [--drop P] [--delay MS]\n"
           "Serves the room service (rooms, matchmaking and the lockstep relay) over UDP\n"
           "until SIGINT or SIGTERM, printing a line per room created and closed and per\n"
           "player joining and leaving.\n"
           "  --port P    the port to serve on (0, the default, picks a free one)\n"
           "  --host H    the address to bind (default 127.0.0.1)\n"
           "  --quiet     print only the address and the stop\n"
           "  --threads N the network threads, which share the port (1 to 64; default the\n"
           "              machine's hardware threads, at most 4; one with --drop or --delay)\n"
           "  --drop P    for tests and trials only: drop P % (0 to 100) of the datagrams\n"
           "              the server receives, at random (off by default)\n"
           "  --delay MS  for tests and trials only: hold each datagram the server receives\n"
           "              for MS milliseconds (0 to 10000) before taking it in (off by default)\n"
           "  --help      show this text\n";
}

}  // namespace RoomsApp
