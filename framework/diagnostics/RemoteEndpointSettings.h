#pragma once
// The settings of the developer endpoint of the remote command channel, beside the switch
// that allows it (DeveloperSettings::remoteChannel):
// - port: the TCP port it listens on, on 127.0.0.1; 0 (the default) picks a free one;
// - allowList: the addresses, besides loopback, whose peers it takes; empty by default;
// - accessToken: the text every peer's first message must carry; there is none built in,
//   and while it is empty the endpoint does not start. It is never logged.
// - tokenWaitMs: how long a connected peer has to show the token (5000 ms by default);
// - maxWaitingPeers: how many connected peers may be waiting to show it at once (16 by
//   default); one more is closed as it connects.
// Reset restores the defaults. Safe from any thread.

#include <mutex>
#include <string>
#include <vector>

namespace Framework::Diagnostics {

class RemoteEndpointSettings {
public:
    static int port();
    // False (and nothing changed) outside 0..65535.
    static bool SetPort(int value);
    static std::vector<std::string> allowList();
    static void SetAllowList(std::vector<std::string> addresses);
    static std::string accessToken();
    static void SetAccessToken(std::string token);
    static int tokenWaitMs();
    // False (and nothing changed) below 1.
    static bool SetTokenWaitMs(int value);
    static int maxWaitingPeers();
    // False (and nothing changed) below 1.
    static bool SetMaxWaitingPeers(int value);
    static void Reset();

    static constexpr int kDefaultTokenWaitMs = 5000;
    static constexpr int kDefaultMaxWaitingPeers = 16;

private:
    static inline std::mutex _lock;
    static inline int _port = 0;
    static inline std::vector<std::string> _allowList;
    static inline std::string _accessToken;
    static inline int _tokenWaitMs = kDefaultTokenWaitMs;
    static inline int _maxWaitingPeers = kDefaultMaxWaitingPeers;
};

}  // namespace Framework::Diagnostics
