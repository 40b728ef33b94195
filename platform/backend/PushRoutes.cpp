/*
 * Records push posts per profile so that they can be read back in order. The route checks the
 * profile id and contents, numbers the post within its profile and stores the whole body;
 * PushesFor later walks the same prefix. The padded numbers make text order of the keys the order
 * of arrival.
 */
#include "platform/backend/PushRoutes.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/backend/BackendServer.h"

namespace Backend {

namespace {

// The closing slash keeps the posts of "p12" out of the list for "p1".
std::string PushPrefix(const std::string& profileId) { return "pushnot/" + profileId + "/"; }

}  // namespace

std::vector<std::string> PushesFor(const Store& store, const std::string& profileId) {
    std::vector<std::string> pushes;
    for (const std::string& key : store.Keys(PushPrefix(profileId)))
        if (const std::optional<std::string> post = store.Get(key)) pushes.push_back(*post);
    return pushes;
}

void AddPushRoutes(BackendServer& server) {
    auto lock = std::make_shared<std::mutex>();
    server.Route("POST", "/[A-Za-z0-9]+-pushnot", [lock](const Call& call) {
        const nlohmann::json& body = call.body;
        if (!body.is_object() || !body.contains("profileId") || !body["profileId"].is_string() ||
            !body.contains("contents") || !body["contents"].is_object())
            return Reply::Status(400);
        const std::string profileId = body["profileId"].get<std::string>();
        // A slash would file posts under another profile's prefix: those of "a/b" would also be
        // listed for "a".
        if (profileId.empty() || profileId.find('/') != std::string::npos) return Reply::Status(400);
        std::lock_guard guard(*lock);
        char number[24];
        // The number is the count of kept posts plus one, so two kept posts give "0000000003".
        // This needs the lock, and needs posts to stay: deleting the first of three would make the
        // next one 3 again and reuse a key.
        std::snprintf(number, sizeof number, "%010zu", call.store.Keys(PushPrefix(profileId)).size() + 1);
        call.store.Put(PushPrefix(profileId) + number, body.dump());
        return Reply::Json(nlohmann::json::object());
    });
}

}  // namespace Backend
