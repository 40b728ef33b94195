#include "apps/remote/TokenFile.h"

#include "framework/diagnostics/AccessTokenFile.h"

namespace RemoteApp {

std::optional<std::string> ReadTokenFile(const std::string& path, std::string& error) {
    std::optional<std::string> token = Framework::Diagnostics::ReadAccessTokenFile(path);
    if (!token) {
        error = "cannot read the token file " + path;
        return std::nullopt;
    }
    if (token->empty()) {
        error = "the token file " + path + " holds no token";
        return std::nullopt;
    }
    return token;
}

}  // namespace RemoteApp
