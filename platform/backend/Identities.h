#pragma once
// The players the stand-in knows, as its store keeps them: the account token of each
// registered profile under "auth/account/<profile id>", and the API tokens its logins issued.
// Every token a login issued stays valid, as a real backend keeps a profile's sessions (a
// second device, or the client's login aside to read a linked identity): each is marked under
// "auth/api-issued/<profile id>/<token>", and the latest is also under "auth/api/<profile id>"
// (which tests may set directly). The identity check of BackendServer and the routes'
// ownership rules read them here.

#include <string>

namespace Backend {

class Store;

std::string AccountTokenKey(const std::string& profileId);
// The key of the latest API token of the profile.
std::string ApiTokenKey(const std::string& profileId);

// Keeps `apiToken` as issued to the profile by a login, and as its latest.
void KeepIssuedToken(Store& store, const std::string& profileId, const std::string& apiToken);
// Whether a login issued `apiToken` to the profile (an empty one never is).
bool IsIssuedToken(const Store& store, const std::string& profileId, const std::string& apiToken);
// Whether the id is a player the store knows: registered, or holding a token.
bool IsKnownPlayer(const Store& store, const std::string& id);

}  // namespace Backend
