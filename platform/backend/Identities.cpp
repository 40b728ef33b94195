#include "platform/backend/Identities.h"

#include <optional>

#include "platform/backend/Store.h"

namespace Backend {

namespace {

std::string IssuedKey(const std::string& profileId, const std::string& apiToken) {
    return "auth/api-issued/" + profileId + "/" + apiToken;
}

}  // namespace

std::string AccountTokenKey(const std::string& profileId) { return "auth/account/" + profileId; }

std::string ApiTokenKey(const std::string& profileId) { return "auth/api/" + profileId; }

void KeepIssuedToken(Store& store, const std::string& profileId, const std::string& apiToken) {
    store.Put(ApiTokenKey(profileId), apiToken);
    store.Put(IssuedKey(profileId, apiToken), "");
}

bool IsIssuedToken(const Store& store, const std::string& profileId, const std::string& apiToken) {
    if (profileId.empty() || apiToken.empty()) return false;
    if (store.Get(IssuedKey(profileId, apiToken))) return true;
    const std::optional<std::string> latest = store.Get(ApiTokenKey(profileId));
    return latest && *latest == apiToken;
}

bool IsKnownPlayer(const Store& store, const std::string& id) {
    return !id.empty() && (store.Get(AccountTokenKey(id)) || store.Get(ApiTokenKey(id)));
}

}  // namespace Backend
