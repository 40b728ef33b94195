/*
 * Keeps a set of tokens per user behind one mutex, which Verifier exposes as a plain function.
 */
#include "platform/social/IssuedTokens.h"

#include <utility>

namespace Social {

void IssuedTokens::Add(const std::string& userId, const std::string& token) {
    std::lock_guard guard(_lock);
    _tokens[userId].insert(token);
}

bool IssuedTokens::Issued(const std::string& userId, const std::string& token) const {
    std::lock_guard guard(_lock);
    const auto found = _tokens.find(userId);
    // An empty token is refused even if one was added.
    return !token.empty() && found != _tokens.end() && found->second.contains(token);
}

void IssuedTokens::Clear() {
    std::lock_guard guard(_lock);
    _tokens.clear();
}

std::function<bool(const std::string&, const std::string&)> IssuedTokens::Verifier(
    std::shared_ptr<const IssuedTokens> tokens) {
    // The function shares ownership of the record, so it sees later additions and clears; a null
    // record refuses everything.
    return [tokens = std::move(tokens)](const std::string& userId, const std::string& token) {
        return tokens && tokens->Issued(userId, token);
    };
}

}  // namespace Social
