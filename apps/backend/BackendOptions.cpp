#include "apps/backend/BackendOptions.h"

#include <charconv>
#include <set>

namespace BackendApp {

namespace {

std::optional<int> ParsePort(const std::string& text) {
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > 65535) return std::nullopt;
    return value;
}

ParsedOptions Fail(std::string error) { return {std::nullopt, std::move(error)}; }

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
    BackendOptions options;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        if (flag == "--help") {
            options.help = true;
            continue;
        }
        if (flag != "--port" && flag != "--http-port" && flag != "--cert-out") return Fail("unknown argument '" + flag + "'");
        if (!seen.insert(flag).second) return Fail(flag + " given twice");
        if (i + 1 >= arguments.size()) return Fail(flag + " needs a value");
        const std::string& value = arguments[++i];
        if (flag == "--cert-out") {
            if (value.empty()) return Fail("--cert-out needs a file name");
            options.certOut = value;
            continue;
        }
        const std::optional<int> port = ParsePort(value);
        if (!port) return Fail(flag + " takes a port from 0 to 65535, not '" + value + "'");
        if (flag == "--port")
            options.port = *port;
        else
            options.httpPort = *port;
    }
    return {options, ""};
}

std::string Usage() {
    return "Usage: cellblock-backend [--port P] [--http-port Q] [--cert-out FILE]\n"
           "Serves the stand-in game backend on 127.0.0.1 until SIGINT or SIGTERM.\n"
           "  --port P         https port (0, the default, picks a free one)\n"
           "  --http-port Q    also serve plain http on port Q (0 picks a free one)\n"
           "  --cert-out FILE  write the server's self-signed certificate (PEM) to FILE,\n"
           "                   for the client's certificate-authority setting (curl --cacert FILE)\n"
           "  --help           show this text\n";
}

}  // namespace BackendApp
