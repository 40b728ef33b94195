#pragma once
// The identity backend's smaller records. Nothing in the client sends or stores
// AssumeRoleRequest or IdentitiesSave.

#include <map>
#include <string>

#include "framework/online/IdentityBundle.h"
#include "framework/util/JsonUtils.h"

namespace Framework::Online {

struct UuidGenerationResponse {
    std::string generatedUuid;
};

struct AssumeRoleRequest {
    std::string ProfileId;
};

struct IdentitiesSave {
    std::map<std::string, IdentityBundle> Identities;
};

void to_json(Json& json, const UuidGenerationResponse& value);
void from_json(const Json& json, UuidGenerationResponse& value);
void to_json(Json& json, const AssumeRoleRequest& value);
void from_json(const Json& json, AssumeRoleRequest& value);
void to_json(Json& json, const IdentitiesSave& value);
void from_json(const Json& json, IdentitiesSave& value);

}  // namespace Framework::Online
