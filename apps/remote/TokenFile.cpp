#include "apps/remote/TokenFile.h"

#include <fstream>
#include <sstream>

namespace RemoteApp {

std::optional<std::string> ReadTokenFile(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the token file " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    std::string token = text.str();
    if (!token.empty() && token.back() == '\n') token.pop_back();
    if (!token.empty() && token.back() == '\r') token.pop_back();
    if (token.empty()) {
        error = "the token file " + path + " holds no token";
        return std::nullopt;
    }
    return token;
}

}  // namespace RemoteApp
