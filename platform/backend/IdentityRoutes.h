#pragma once
// The stand-in's identity, time and cloud-function routes, added to a server's route table:
//
//   Backend::AddIdentityRoutes(backend);
//
// - POST /api/auth/register: a new profile id ("profile-<n>") with a new account token, kept
//   in the store (Identities.h); answers {"status":200,"data":{...}}. No identity is checked.
// - POST /api/auth/login with {"profileId", "accountToken"}: for a known pair a new API token
//   and its expiry, the end of its lifetime; 401 for any other pair. A new token does not end
//   the earlier ones, unless the profile's bound of live tokens is passed (Identities.h). No
//   identity is checked.
// - GET /api/time: {"serverTimeMillis", "serverTime"}; the text is the store's "time/server"
//   when set (an empty one included), else the present UTC time in ISO 8601. No identity is
//   checked.
// - Cloud functions by name, any single-segment path "/<env>-<name>" (GET or POST): the
//   store's "function/<path without '/'>" as the body, labelled with
//   "function/<...>/content-type" (default "application/x-msgpack"); 404 when not set. They
//   hold no player's data, so no identity is checked.

#include <optional>
#include <string>

#include "platform/backend/BackendServer.h"

namespace Backend {

void AddIdentityRoutes(BackendServer& server);

// Sets the answer of a cloud function ("prod-zrt-remote-config", ...).
void SetFunctionAnswer(Store& store, const std::string& name, std::string body,
                       std::string contentType = "application/x-msgpack");
// The answer set for a cloud function ("prod-zrt-remote-config"), or none.
std::optional<Reply> FunctionAnswer(Store& store, const std::string& name);

}  // namespace Backend
