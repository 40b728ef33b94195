#include "framework/diagnostics/AccessTokenFile.h"

#include "platform/base/File.h"

namespace Framework::Diagnostics {

std::optional<std::string> ReadAccessTokenFile(const std::string& path) {
    std::optional<std::string> token = Base::File::ReadAllText(path);
    if (!token) return std::nullopt;
    if (!token->empty() && token->back() == '\n') token->pop_back();
    if (!token->empty() && token->back() == '\r') token->pop_back();
    return token;
}

}  // namespace Framework::Diagnostics
