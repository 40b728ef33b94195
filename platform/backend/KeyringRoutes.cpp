/*
 * Stores texts for social accounts and gives them back to a caller who can prove the account. Each
 * write keeps two records under the same path, the value and the profile that wrote it, and a
 * later write is checked against the second. A query does not look at the writer: it depends on
 * the verifier accepting the token for the entry's network and owner.
 */
#include "platform/backend/KeyringRoutes.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/backend/BackendServer.h"
#include "platform/backend/UserSecretRoutes.h"

namespace Backend {

namespace {

// The handlers call this first because the later get<std::string>() calls throw on anything but
// text. Empty texts pass.
bool HasTexts(const nlohmann::json& value, std::initializer_list<const char*> keys) {
    if (!value.is_object()) return false;
    for (const char* key : keys)
        if (!value.contains(key) || !value[key].is_string()) return false;
    return true;
}

// For network "n", owner "o" and key "k" this gives "n/o/k", which the value and the writer record
// share under different prefixes.
std::string EntryPath(const nlohmann::json& entry) {
    return entry["network"].get<std::string>() + "/" + entry["owner"].get<std::string>() + "/" +
           entry["key"].get<std::string>();
}

std::string EntryKey(const nlohmann::json& entry) { return "keyring/" + EntryPath(entry); }

// The profile that first wrote the entry.
std::string WriterKey(const nlohmann::json& entry) { return "keyring-writer/" + EntryPath(entry); }

}  // namespace

void AddKeyringRoutes(BackendServer& server, std::shared_ptr<const SecretVerifiers> verifiers) {
    // Shared by pointer, so the mutex lives as long as the route that holds the lambda.
    auto lock = std::make_shared<std::mutex>();
    server.Route("PUT", "/api/keyring", [lock](const Call& call) {
        if (!HasTexts(call.body, {"network", "owner", "key", "value"})) return Reply::Status(400);
        // Held from reading the writer to storing the value; otherwise two profiles could both
        // find a new entry without a writer and both write it.
        std::lock_guard guard(*lock);
        const std::optional<std::string> writer = call.store.Get(WriterKey(call.body));
        if (writer && !call.MayActFor(*writer)) return Reply::Status(401);
        call.store.Put(WriterKey(call.body), call.caller);
        call.store.Put(EntryKey(call.body), call.body["value"].get<std::string>());
        return Reply::Envelope(call.body, true);
    });
    server.Route("POST", "/api/keyring/query", [verifiers](const Call& call) {
        if (!call.body.is_object() || !call.body.contains("entry") || !HasTexts(call.body["entry"], {"network", "owner", "key"}) ||
            !call.body.contains("auth") || !HasTexts(call.body["auth"], {"mode", "token"}))
            return Reply::Status(400);
        const nlohmann::json& entry = call.body["entry"];
        const nlohmann::json& auth = call.body["auth"];
        const std::string network = entry["network"].get<std::string>();
        // The mode must equal the entry's network, so a token for one network can't be used to
        // read an entry of another.
        if (auth["mode"].get<std::string>() != network ||
            !verifiers->Accepts(network, entry["owner"].get<std::string>(), auth["token"].get<std::string>()))
            return Reply::Status(401);
        nlohmann::json keys = nlohmann::json::array();
        // An entry that is not stored leaves the list empty, and the answer is still a success.
        if (const std::optional<std::string> value = call.store.Get(EntryKey(entry))) {
            nlohmann::json found = entry;
            found["value"] = *value;
            keys.push_back(std::move(found));
        }
        return Reply::Envelope({{"keys", std::move(keys)}}, true);
    });
}

}  // namespace Backend
