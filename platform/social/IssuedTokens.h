#pragma once
// The access tokens the SDK has issued, by user id: what the social network's servers know
// when a backend asks whether a token is genuine. A token stays valid after a later login
// issued another. Thread-safe (the stand-in backend asks from its own threads).
//
//     verifiers->Set("facebook", Social::IssuedTokens::Verifier(sdk.Tokens()));  // a stand-in backend

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace Social {

class IssuedTokens {
public:
    void Add(const std::string& userId, const std::string& token);
    // Whether the token was issued to that user.
    bool Issued(const std::string& userId, const std::string& token) const;
    void Clear();

    // A user-secret verifier of a backend: whether the token was issued to the user.
    static std::function<bool(const std::string& userId, const std::string& token)> Verifier(
        std::shared_ptr<const IssuedTokens> tokens);

private:
    mutable std::mutex _lock;
    std::map<std::string, std::set<std::string>> _tokens;
};

}  // namespace Social
