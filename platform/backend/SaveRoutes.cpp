/*
 * Splits a posted pack into its metadata and content maps, keeps each as MessagePack under its own
 * store key, and hands either one back in an envelope. Write checks the caller and both maps
 * before it touches the store, so a refused pack leaves the earlier save as it was. Read serves
 * both read routes, which differ only in the part name they pass. Writer and readers agree on the
 * keys because both build them with SaveKey.
 */
#include "platform/backend/SaveRoutes.h"

#include <optional>

#include "platform/backend/BackendServer.h"

namespace Backend {

namespace {

std::string ToMessagePack(const nlohmann::json& value) {
    const std::vector<std::uint8_t> bytes = nlohmann::json::to_msgpack(value);
    return std::string(bytes.begin(), bytes.end());
}

nlohmann::json FromMessagePack(const std::string& bytes) { return nlohmann::json::from_msgpack(bytes); }

Reply Write(const Call& call) {
    const std::string& profileId = call.caller;
    if (profileId.empty()) return Reply::Status(401);
    if (!call.body.is_object()) return Reply::Status(400);
    const auto metadata = call.body.find("metadata");
    const auto content = call.body.find("content");
    // Each iterator is compared with end() before it is dereferenced, so the order of these tests
    // matters.
    if (metadata == call.body.end() || !metadata->is_object() || content == call.body.end() || !content->is_object())
        return Reply::Status(400);
    call.store.Put(SaveKey(profileId, "metadata"), ToMessagePack(*metadata));
    call.store.Put(SaveKey(profileId, "content"), ToMessagePack(*content));
    return Reply::MessagePack(call.body);
}

// The envelope around the stored part of the caller's save.
Reply Read(const Call& call, const std::string& part) {
    if (call.caller.empty()) return Reply::Status(401);
    const std::optional<std::string> stored = call.store.Get(SaveKey(call.caller, part));
    if (!stored) return Reply::Status(404);
    return Reply::Envelope(FromMessagePack(*stored), true);
}

}  // namespace

void AddSaveRoutes(BackendServer& server) {
    server.Route("POST", "/[A-Za-z0-9]+-save-write", Write);
    server.Route("POST", "/[A-Za-z0-9]+-save-metadata", [](const Call& call) { return Read(call, "metadata"); });
    server.Route("POST", "/[A-Za-z0-9]+-save-content", [](const Call& call) { return Read(call, "content"); });
}

std::string SaveKey(const std::string& profileId, const std::string& part) { return "save/" + profileId + "/" + part; }

}  // namespace Backend
