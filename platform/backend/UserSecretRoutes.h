#pragma once
// The stand-in's user secrets, on its route table (before the storage routes, so they come
// first): GET and PUT of "/api/file-storage/raw/user-secrets/<network>/<user id>/<path>".
// Each request must carry "Authorization: <network> <token>" and "X-VK-<network>-id: <user
// id>" with the path's user id, and the network's verifier must accept the pair; otherwise
// 401, on read and on write alike (a network without a verifier refuses everything). A
// missing secret is 404. Secrets are kept in the store under "user-secrets/<network>/<user
// id>/<path>".
//
//     auto verifiers = Backend::AddUserSecretRoutes(backend);
//     verifiers->Set("fb", [](const std::string& userId, const std::string& token) { return token == "t-" + userId; });

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace Backend {

class BackendServer;

class SecretVerifiers {
public:
    using Verifier = std::function<bool(const std::string& userId, const std::string& token)>;

    void Set(const std::string& network, Verifier verifier);
    // Whether the network's verifier accepts the pair; false without one.
    bool Accepts(const std::string& network, const std::string& userId, const std::string& token) const;

private:
    mutable std::mutex _lock;
    std::map<std::string, Verifier> _verifiers;
};

std::shared_ptr<SecretVerifiers> AddUserSecretRoutes(BackendServer& server);

}  // namespace Backend
