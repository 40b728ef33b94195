#include "apps/rooms/RoomsOptions.h"

#include <set>

#include "platform/base/Parse.h"

namespace RoomsApp {

namespace {

ParsedOptions Fail(std::string error) { return {std::nullopt, std::move(error)}; }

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
        if (flag != "--port" && flag != "--host") {
            return Fail("unknown argument '" + flag + "'");
        }
        if (!seen.insert(flag).second) {
            return Fail(flag + " given twice");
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
            continue;
        }
        const bool digits = !value.empty() && value.find_first_not_of("0123456789") == std::string::npos;
        const std::optional<uint16_t> port =
            digits ? Base::TryParseInteger<uint16_t>(value, Base::Culture::Invariant()) : std::nullopt;
        if (!port) {
            return Fail("--port takes a port from 0 to 65535, not '" + value + "'");
        }
        options.Port = *port;
    }
    return {options, ""};
}

std::string Usage() {
    return "Usage: cellblock-rooms [--port P] [--host H]\n"
           "Serves the room service (rooms, matchmaking and the lockstep relay) over UDP\n"
           "until SIGINT or SIGTERM.\n"
           "  --port P  the port to serve on (0, the default, picks a free one)\n"
           "  --host H  the address to bind (default 127.0.0.1)\n"
           "  --help    show this text\n";
}

}  // namespace RoomsApp
