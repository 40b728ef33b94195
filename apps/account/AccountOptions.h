#pragma once
// The command line of cellblock-account:
//   --backend HOST:PORT  the backend (https) for the game API and the cloud functions
//   --ca FILE            the certificate authority the backend's certificate is checked with
//   --data DIR           the persistent folder (saves, preferences); kept between runs
//   --seconds N          how long the login, then the cloud save at quit, may each take
//                        (whole seconds, default 20)
//   --help               the usage, and nothing else
// --backend, --ca and --data are required; each flag once at most.

#include <optional>
#include <string>
#include <vector>

namespace AccountApp {

struct AccountOptions {
    std::string backend;
    std::string ca;
    std::string data;
    int seconds = 20;
    bool help = false;
};

// None with the reason in `error` when the words are not a valid command line.
std::optional<AccountOptions> ParseAccountOptions(const std::vector<std::string>& arguments, std::string& error);
std::string AccountUsage();

}  // namespace AccountApp
