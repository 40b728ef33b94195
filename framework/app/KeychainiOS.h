#pragma once
// The iOS keychain's copy of the player id. Android has no keychain: nothing is stored, read
// or deleted.

#include <string>

namespace Framework {

class KeychainiOS {
public:
    static std::string StoredPlayerId() { return {}; }
    static bool StorePlayerId(const std::string& playerId) { return (void)playerId, false; }
    static bool DeletePlayerId(const std::string& playerId) { return (void)playerId, false; }
};

}  // namespace Framework
