#pragma once
// The deployment's settings of the backend connection, set at start-up: the master switch
// and the parts of a game-API address, "{Protocol}://{MetaApiHost}/api/{service}{path}".

#include <string>

namespace Framework::Online {

struct OnlineSettings {
    // While false no service is available and nothing is sent.
    static inline bool OnlineEnabled = true;
    static inline std::string Protocol = "https";
    // The backend's host (with its port when not the scheme's own), for example
    // "api.example.com".
    static inline std::string MetaApiHost;
};

}  // namespace Framework::Online
