/*
 * Stores and returns secrets for users of named networks, with access decided by one verifier per
 * network. The handlers share the SecretVerifiers object that AddUserSecretRoutes returns, so a
 * verifier set after registration applies to later requests. Both handlers run Authorised before
 * they touch the store.
 */
#include "platform/backend/UserSecretRoutes.h"

#include <optional>

#include "platform/backend/BackendServer.h"

namespace Backend {

void SecretVerifiers::Set(const std::string& network, Verifier verifier) {
    std::lock_guard lock(_lock);
    _verifiers[network] = std::move(verifier);
}

bool SecretVerifiers::Accepts(const std::string& network, const std::string& userId, const std::string& token) const {
    // The verifier is copied under the lock and called after its release, so a slow one does not
    // hold up other requests and one that calls Set does not deadlock on the mutex.
    Verifier verifier;
    {
        std::lock_guard lock(_lock);
        const auto found = _verifiers.find(network);
        if (found == _verifiers.end()) return false;
        verifier = found->second;
    }
    return verifier(userId, token);
}

namespace {

// The request's social authorisation matches the path's network and user and is accepted.
bool Authorised(const Call& call, const SecretVerifiers& verifiers) {
    const std::string& network = call.matches[1];
    const std::string& userId = call.matches[2];
    const std::string authorization = call.request.Header("Authorization");
    // The space ends the network name: for "fb", the header "fb t-7" leaves the token "t-7", while
    // "fbx t-7" is refused.
    const std::string prefix = network + " ";
    if (!authorization.starts_with(prefix)) return false;
    if (call.request.Header("X-VK-" + network + "-id") != userId) return false;
    return verifiers.Accepts(network, userId, authorization.substr(prefix.size()));
}

std::string SecretKey(const Call& call) {
    return "user-secrets/" + call.matches[1] + "/" + call.matches[2] + "/" + call.matches[3];
}

}  // namespace

std::shared_ptr<SecretVerifiers> AddUserSecretRoutes(BackendServer& server) {
    auto verifiers = std::make_shared<SecretVerifiers>();
    // The first two groups stop at a slash and the third takes the rest, so "fb/7/a/b" gives "fb",
    // "7" and "a/b".
    const std::string pattern = "/api/file-storage/raw/user-secrets/([^/]+)/([^/]+)/(.+)";
    RouteOptions options = RouteOptions::RawBody();
    // Authorised takes the place of the server's identity check here.
    options.checkIdentity = false;
    server.Route(
        "GET", pattern,
        [verifiers](const Call& call) {
            if (!Authorised(call, *verifiers)) return Reply::Status(401);
            const std::optional<std::string> secret = call.store.Get(SecretKey(call));
            if (!secret) return Reply::Status(404);
            Reply reply = Reply::Text(*secret);
            reply.contentType = "application/octet-stream";
            return reply;
        },
        options);
    server.Route(
        "PUT", pattern,
        [verifiers](const Call& call) {
            if (!Authorised(call, *verifiers)) return Reply::Status(401);
            call.store.Put(SecretKey(call), call.request.body);
            return Reply::Status(200);
        },
        options);
    return verifiers;
}

}  // namespace Backend
