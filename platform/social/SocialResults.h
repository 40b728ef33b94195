#pragma once
// The answers of the social network's SDK. Every result carries the cancelled flag, the
// error text (empty on success) and the raw answer text; a Graph result also carries the
// answer decoded from JSON (null when the raw text is not JSON); an app request result its
// recipients; a share result the id of the created post.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Social {

// The login's token: the user it belongs to, its text and the permissions granted so far.
struct AccessToken {
    std::string userId;
    std::string tokenString;
    std::vector<std::string> permissions;
};

struct Result {
    bool cancelled = false;
    std::string error;
    std::string rawResult;
};

struct LoginResult : Result {
    // The token after the login; none when not logged in.
    std::optional<AccessToken> accessToken;
};

struct GraphResult : Result {
    nlohmann::json resultDictionary;
};

struct AppRequestResult : Result {
    std::string requestId;
    std::vector<std::string> to;
};

struct ShareResult : Result {
    // Empty when no post was made.
    std::string postId;
};

}  // namespace Social
