#include "framework/online/IdentityRecords.h"

#include "framework/online/AuthInfo.h"
#include "framework/util/IsoDateTime.h"
#include "platform/base/Exception.h"

namespace Framework::Online {

namespace {

void RequireIdentityObject(const Json& json) {
    if (!json.is_object()) throw Base::FormatException("An identity record is not a JSON object.");
}

std::string Text(const Json& json, const char* key) {
    const auto found = json.find(key);
    return found == json.end() || found->is_null() ? std::string() : found->get<std::string>();
}

}  // namespace

void to_json(Json& json, const IdentityBundle& bundle) {
    json = {{"profileId", bundle.ProfileId}, {"accountToken", bundle.AccountToken}};
}
void from_json(const Json& json, IdentityBundle& bundle) {
    RequireIdentityObject(json);
    bundle.ProfileId = Text(json, "profileId");
    bundle.AccountToken = Text(json, "accountToken");
}

void to_json(Json& json, const AuthInfo& info) {
    json = {{"profileId", info.ProfileId}, {"apiToken", info.ApiToken}};
    json["expirationTime"] = info.ExpirationTime ? Json(FormatIsoDateTime(*info.ExpirationTime)) : Json(nullptr);
}
void from_json(const Json& json, AuthInfo& info) {
    RequireIdentityObject(json);
    info.ProfileId = Text(json, "profileId");
    info.ApiToken = Text(json, "apiToken");
    info.ExpirationTime = ParseIsoDateTime(Text(json, "expirationTime"));
}

void to_json(Json& json, const UuidGenerationResponse& value) { json = {{"generatedUuid", value.generatedUuid}}; }
void from_json(const Json& json, UuidGenerationResponse& value) {
    RequireIdentityObject(json);
    value.generatedUuid = Text(json, "generatedUuid");
}

void to_json(Json& json, const AssumeRoleRequest& value) { json = {{"profileId", value.ProfileId}}; }
void from_json(const Json& json, AssumeRoleRequest& value) {
    RequireIdentityObject(json);
    value.ProfileId = Text(json, "profileId");
}

void to_json(Json& json, const IdentitiesSave& value) { json = {{"identities", value.Identities}}; }
void from_json(const Json& json, IdentitiesSave& value) {
    RequireIdentityObject(json);
    value.Identities.clear();
    if (const auto found = json.find("identities"); found != json.end() && !found->is_null())
        found->get_to(value.Identities);
}

}  // namespace Framework::Online
