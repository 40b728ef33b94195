/*
 * Parses the server's command line into a ParsedOptions that holds either the options or the
 * reason for the failure. ParseOptions walks the words once, taking a value with each flag but
 * --help, and the number flags go through ParseNumber with their own range. The first bad word
 * ends the walk through Fail. No flag is required, so an empty command line gives the struct's
 * defaults.
 */
#include "apps/backend/BackendOptions.h"

#include <charconv>
#include <set>

namespace BackendApp {

namespace {

// A whole number from `low` to `high`.
std::optional<int> ParseNumber(const std::string& text, int low, int high) {
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number inside the range: "80x" stops before the x, "" has no
    // digits and "70000" for a port is above `high`, so each gives none.
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
    return value;
}

// Empty options mark the failure; RunProgram tests them, not the text.
ParsedOptions Fail(std::string error) { return {std::nullopt, std::move(error)}; }

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
    BackendOptions options;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        if (flag == "--help") {
            // Parsing goes on after --help, so a bad word later in the line still fails. The flag
            // is not put in `seen`, so it may be repeated.
            options.help = true;
            continue;
        }
        // The two time limits share one range and one branch below; the flag then picks which
        // field gets the number.
        const bool seconds = flag == "--request-deadline" || flag == "--read-timeout";
        if (flag != "--port" && flag != "--http-port" && flag != "--cert-out" && flag != "--data" && !seconds)
            return Fail("unknown argument '" + flag + "'");
        // Checked before the value is read, so a repeated flag fails as such even when nothing
        // follows it.
        if (!seen.insert(flag).second) return Fail(flag + " given twice");
        if (i + 1 >= arguments.size()) return Fail(flag + " needs a value");
        // The word after a flag is its value whatever it looks like: "--data --help" names a
        // folder "--help".
        const std::string& value = arguments[++i];
        if (flag == "--data") {
            if (value.empty()) return Fail("--data needs a folder");
            options.data = value;
            continue;
        }
        if (flag == "--cert-out") {
            if (value.empty()) return Fail("--cert-out needs a file name");
            options.certOut = value;
            continue;
        }
        if (seconds) {
            const std::optional<int> count = ParseNumber(value, 1, 3600);
            if (!count) return Fail(flag + " takes whole seconds from 1 to 3600, not '" + value + "'");
            (flag == "--request-deadline" ? options.requestDeadlineSeconds : options.readTimeoutSeconds) = *count;
            continue;
        }
        // What is left here is --port or --http-port, as the other flags went on with continue.
        // Zero is allowed and asks for a free port; "--http-port 0" still sets the optional, which
        // differs from leaving the flag out.
        const std::optional<int> port = ParseNumber(value, 0, 65535);
        if (!port) return Fail(flag + " takes a port from 0 to 65535, not '" + value + "'");
        if (flag == "--port")
            options.port = *port;
        else
            options.httpPort = *port;
    }
    return {options, ""};
}

// The defaults and ranges are typed into this text, so a change to BackendOptions or to the bounds
// in ParseOptions must be repeated here.
std::string Usage() {
    return "Usage: cellblock-backend [--port P] [--http-port Q] [--cert-out FILE] [--request-deadline S]\n"
           "                         [--read-timeout S] [--data DIR]\n"
           "Serves the stand-in game backend on 127.0.0.1 until SIGINT or SIGTERM.\n"
           "  --port P         https port (0, the default, picks a free one)\n"
           "  --http-port Q    also serve plain http on port Q (0 picks a free one)\n"
           "  --cert-out FILE  write the server's self-signed certificate (PEM) to FILE,\n"
           "                   for the client's certificate-authority setting (curl --cacert FILE)\n"
           "  --request-deadline S  a request's head and body must come within S seconds\n"
           "                   (default 10); the connection closes after that\n"
           "  --read-timeout S no wait for a client's bytes lasts longer than S seconds (default 5)\n"
           "  --data DIR       the game's data folder (default: $CELLBLOCK_DATA, else the \"data\"\n"
           "                   folder holding map.json in the first folder above the program that\n"
           "                   has one, else the source tree's it was built from)\n"
           "  --help           show this text\n"
           "\n"
           "Identity: a route that reads or writes a player's data answers 401 unless the request\n"
           "carries \"Authorization: kez <token>\" and \"X-VK-ProfileId: <profile id>\" with a token\n"
           "that profile's login issued (POST /api/auth/register, then /api/auth/login).\n"
           "Other players' public profiles and presence are readable by any logged-in player,\n"
           "the leaderboards by anyone; only the owner writes them.\n"
           "Device secrets (/api/file-storage/raw/user-secrets/device/<device id>/...) are\n"
           "authorised by the device's token, which is a hash of the device id: anyone who knows\n"
           "a device id can read and write that device's secrets.\n"
           "Cloud functions answered from the data folder's files, for every environment:\n"
           "  /<env>-zrt-remote-config    DIR/backend/remote-config.json (the forced-update rule)\n"
           "  /<env>-data-currency-rates  DIR/backend/data-currency-rates.json (exchange rates)\n"
           "Each file holds the answer as JSON; the backend sends its MessagePack form.\n"
           "The development prototype store (POST /dev-prototype-storage, which cellblock-debug functions\n"
           "uses) answers only requests that carry the token given in the environment variable\n"
           "CELLBLOCK_PROTOTYPE_TOKEN; while it is unset every request to the store gets 401.\n"
           "Limits: request bodies up to 32 MiB (413 beyond) and nested 256 levels deep (400\n"
           "beyond); every connection is served on its own thread, 512 at once.\n";
}

}  // namespace BackendApp
