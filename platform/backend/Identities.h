#pragma once
// The players the stand-in knows, as its store keeps them: the account token of each
// registered profile under "auth/account/<profile id>", and the API tokens its logins issued.
// A later login does not end the tokens issued before it, as a real backend keeps a profile's
// sessions (a second device, or the client's login aside to read a linked identity): each is
// marked under "auth/api-issued/<profile id>/<token>" with the time of its login, and the
// latest is also under "auth/api/<profile id>". A token stays valid for TokenRules::lifetime
// after its login, and a profile holds TokenRules::maxPerProfile live tokens at most: a login
// beyond them ends the oldest. The identity check of BackendServer and the routes' ownership
// rules read them here.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Backend {

class Store;

// How long issued tokens live and how many a profile holds.
struct TokenRules {
    std::chrono::seconds lifetime = std::chrono::hours(24);
    std::size_t maxPerProfile = 10;  // at least 1: the newest token always stays
    // Milliseconds since 1970-01-01 UTC now; the system's clock (Base::Clock) when empty.
    std::function<std::int64_t()> clock;

    std::int64_t NowMs() const;
    // When a token issued now stops being valid.
    std::int64_t ExpiryOfNewToken() const;
};

std::string AccountTokenKey(const std::string& profileId);
// The key of the latest API token of the profile.
std::string ApiTokenKey(const std::string& profileId);

// Keeps `apiToken` as issued to the profile by a login now, and as its latest; drops the
// profile's tokens that have expired and, beyond the bound, its oldest live ones.
void KeepIssuedToken(Store& store, const TokenRules& rules, const std::string& profileId, const std::string& apiToken);
// Whether a login issued `apiToken` to the profile, within its lifetime and not yet ended by
// the bound (an empty one never is).
bool IsIssuedToken(const Store& store, const TokenRules& rules, const std::string& profileId, const std::string& apiToken);
// Whether the id is a player the store knows: registered, or holding a token.
bool IsKnownPlayer(const Store& store, const std::string& id);

}  // namespace Backend
