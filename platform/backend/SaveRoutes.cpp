#include "platform/backend/SaveRoutes.h"

#include <optional>

#include "platform/backend/BackendServer.h"
#include "platform/backend/IdentityRoutes.h"

namespace Backend {

namespace {

// The profile the request speaks for, when its API token is the one issued to it.
std::optional<std::string> Caller(const Call& call) {
    const std::string profileId = call.request.Header("X-VK-ProfileId");
    const std::string authorization = call.request.Header("Authorization");
    const std::string scheme = "kez ";
    if (authorization.rfind(scheme, 0) != 0) return std::nullopt;
    if (!IsIssuedApiToken(call.store, profileId, authorization.substr(scheme.size()))) return std::nullopt;
    return profileId;
}

std::string ToMessagePack(const nlohmann::json& value) {
    const std::vector<std::uint8_t> bytes = nlohmann::json::to_msgpack(value);
    return std::string(bytes.begin(), bytes.end());
}

nlohmann::json FromMessagePack(const std::string& bytes) { return nlohmann::json::from_msgpack(bytes); }

Reply Write(const Call& call) {
    const std::optional<std::string> profileId = Caller(call);
    if (!profileId) return Reply::Status(401);
    if (!call.body.is_object()) return Reply::Status(400);
    const auto metadata = call.body.find("metadata");
    const auto content = call.body.find("content");
    if (metadata == call.body.end() || !metadata->is_object() || content == call.body.end() || !content->is_object())
        return Reply::Status(400);
    call.store.Put(SaveKey(*profileId, "metadata"), ToMessagePack(*metadata));
    call.store.Put(SaveKey(*profileId, "content"), ToMessagePack(*content));
    return Reply::MessagePack(call.body);
}

// The envelope around the stored part of the caller's save.
Reply Read(const Call& call, const std::string& part) {
    const std::optional<std::string> profileId = Caller(call);
    if (!profileId) return Reply::Status(401);
    const std::optional<std::string> stored = call.store.Get(SaveKey(*profileId, part));
    if (!stored) return Reply::Status(404);
    return Reply::Envelope(FromMessagePack(*stored), true);
}

}  // namespace

void AddSaveRoutes(BackendServer& server) {
    const RouteOptions options = RouteOptions::Unchecked();
    server.Route("POST", "/[A-Za-z0-9]+-save-write", Write, options);
    server.Route("POST", "/[A-Za-z0-9]+-save-metadata", [](const Call& call) { return Read(call, "metadata"); }, options);
    server.Route("POST", "/[A-Za-z0-9]+-save-content", [](const Call& call) { return Read(call, "content"); }, options);
}

std::string SaveKey(const std::string& profileId, const std::string& part) { return "save/" + profileId + "/" + part; }

}  // namespace Backend
