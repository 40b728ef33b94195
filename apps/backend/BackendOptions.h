#pragma once
// The command line of cellblock-backend:
//   --port P        https port on 127.0.0.1 (0, the default, picks a free one)
//   --http-port Q   also listen for plain http on Q (0 picks a free one)
//   --cert-out FILE write the certificate's PEM to FILE (kept after exit); without it the
//                   PEM goes to a temporary file removed at exit
//   --request-deadline S  a request's head and body must come within S seconds (10)
//   --read-timeout S      no wait for a client's bytes lasts longer than S seconds (5)
//   --data DIR      the data folder whose "backend" files answer the remote configuration and
//                   the exchange rates (none: the one the other programs find)
//   --help          the usage, and nothing else
// Ports are whole numbers from 0 to 65535, seconds from 1 to 3600; each flag once at most.

#include <optional>
#include <string>
#include <vector>

namespace BackendApp {

struct BackendOptions {
    int port = 0;
    std::optional<int> httpPort;
    std::string certOut;
    int requestDeadlineSeconds = 10;
    int readTimeoutSeconds = 5;
    std::string data;
    bool help = false;
};

struct ParsedOptions {
    std::optional<BackendOptions> options;
    std::string error;  // why parsing failed, when it did
};

ParsedOptions ParseOptions(const std::vector<std::string>& arguments);
std::string Usage();

}  // namespace BackendApp
