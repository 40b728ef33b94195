#pragma once
// The stand-in's identity, time and cloud-function routes, added to a server's route table:
//
//   Backend::AddIdentityRoutes(backend);
//
// - POST /api/auth/register: a new profile id ("profile-<n>") with a new account token, kept
//   in the store under "auth/account/<profile id>"; answers {"status":200,"data":{...}}.
// - POST /api/auth/login with {"profileId", "accountToken"}: for a known pair a new API token
//   (the latest kept under "auth/api/<profile id>") and its expiry an hour on; 401 for any
//   other pair. A new token does not end the earlier ones (IsIssuedApiToken).
// - GET /api/time: {"serverTimeMillis", "serverTime"}; the text is the store's "time/server"
//   when set (an empty one included), else the present UTC time in ISO 8601.
// - Cloud functions by name, any single-segment path "/<env>-<name>" (GET or POST): the
//   store's "function/<path without '/'>" as the body, labelled with
//   "function/<...>/content-type" (default "application/x-msgpack"); 404 when not set.

#include <string>

#include "platform/backend/BackendServer.h"

namespace Backend {

void AddIdentityRoutes(BackendServer& server);

// Whether the login issued this API token to the profile (the token kept under
// "auth/api/<profile id>" counts too, for tests that set one there).
bool IsIssuedApiToken(const Store& store, const std::string& profileId, const std::string& apiToken);

// Sets the answer of a cloud function ("prod-zrt-remote-config", ...).
void SetFunctionAnswer(Store& store, const std::string& name, std::string body,
                       std::string contentType = "application/x-msgpack");

}  // namespace Backend
