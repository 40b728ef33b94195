#pragma once
// What a login gives: the profile id with a short-lived API token and, when the backend
// says, the token's expiry. JSON: {"profileId", "apiToken", "expirationTime" (ISO 8601)}.
// The API token is a secret: never logged.

#include <optional>
#include <string>

#include "framework/util/JsonUtils.h"
#include "platform/base/DateTime.h"

namespace Framework::Online {

struct AuthInfo {
    std::string ProfileId;
    std::string ApiToken;
    std::optional<Base::DateTime> ExpirationTime;
};

void to_json(Json& json, const AuthInfo& info);
// Absent members stay empty; an expiry that is no ISO 8601 text stays none.
void from_json(const Json& json, AuthInfo& info);

}  // namespace Framework::Online
