#pragma once
// The deployment's settings of the backend connection, set at start-up: the master switch,
// the hosts and scheme of the game API and of the cloud functions, the environment, and the
// domains whose hosts receive the logged-in profile's identity headers. OnlineCore gives them
// under its own name (OnlineCore::Env).
//
// Game-API addresses are "{Protocol}://{MetaApiHost}/api/{service}{path}", cloud-function
// addresses "https://{FunctionHostPath}/{Env}-{name}".

#include <optional>
#include <string>
#include <vector>

namespace Framework::Online {

struct OnlineSettings {
    // While false no service is available and nothing is sent.
    static inline bool OnlineEnabled = true;
    // The application's identifier at the backend; none until set.
    static inline std::optional<std::string> ApplicationId;
    // The direct host of the cloud functions and a host that relays the same functions.
    static inline std::string FunctionsHost = "functions.cellblock-functions.net";
    static inline std::string FunctionsHostProxy = "relay.cellblock-functions.net";
    static inline std::string Protocol = "https";
    // Prefixes every cloud-function name.
    static inline std::string Env = "prod";
    // The backend's game-API host (with its port when not the scheme's own), for example
    // "api.example.com".
    static inline std::string MetaApiHost;
    // The host cloud-function addresses use now: FunctionsHost or FunctionsHostProxy.
    static inline std::string FunctionHostPath = "functions.cellblock-functions.net";
    // The backend's domains: a host that is one of them or ends in "." and one of them
    // receives the identity headers (over https), like the configured hosts above.
    static inline std::vector<std::string> DomainMarkers = {"cellblock-api.net", "cellblock-functions.net"};
    // The host of the static files ("https://{StaticFileHost}/{name}").
    static inline std::string StaticFileHost = "static.cellblock-api.net";
    // Seconds a request may take before it ends without answer (code 0); 0 waits without end.
    static inline int RequestTimeoutSeconds = 60;
};

}  // namespace Framework::Online
