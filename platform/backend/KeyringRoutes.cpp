#include "platform/backend/KeyringRoutes.h"

#include <optional>
#include <string>

#include "platform/backend/BackendServer.h"

namespace Backend {

namespace {

bool HasTexts(const nlohmann::json& value, std::initializer_list<const char*> keys) {
    if (!value.is_object()) return false;
    for (const char* key : keys)
        if (!value.contains(key) || !value[key].is_string()) return false;
    return true;
}

std::string EntryKey(const nlohmann::json& entry) {
    return "keyring/" + entry["network"].get<std::string>() + "/" + entry["owner"].get<std::string>() + "/" +
           entry["key"].get<std::string>();
}

}  // namespace

void AddKeyringRoutes(BackendServer& server) {
    server.Route("PUT", "/api/keyring", [](const Call& call) {
        if (!HasTexts(call.body, {"network", "owner", "key", "value"})) return Reply::Status(400);
        call.store.Put(EntryKey(call.body), call.body["value"].get<std::string>());
        return Reply::Envelope(call.body, true);
    });
    server.Route("POST", "/api/keyring/query", [](const Call& call) {
        if (!call.body.is_object() || !call.body.contains("entry") || !HasTexts(call.body["entry"], {"network", "owner", "key"}) ||
            !call.body.contains("auth") || !HasTexts(call.body["auth"], {"mode", "token"}))
            return Reply::Status(400);
        nlohmann::json keys = nlohmann::json::array();
        const nlohmann::json& entry = call.body["entry"];
        if (const std::optional<std::string> value = call.store.Get(EntryKey(entry))) {
            nlohmann::json found = entry;
            found["value"] = *value;
            keys.push_back(std::move(found));
        }
        return Reply::Envelope({{"keys", std::move(keys)}}, true);
    });
}

}  // namespace Backend
