#pragma once
// The statistics of the match just played (UserData::EOGinfo): reset to a new record when
// matchmaking starts, counted by the match views and the engine-physics world during the
// match, completed by the results and read by the end-of-game screen and the analytics.
// Kept in memory only.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Game {

struct EndOfGameInfo {
    // The score a kill adds for its weapon in bestWeaponDict and bestWeaponKilledDict.
    static constexpr float BW_KILL_GAIN = 0.8f;
    // The score a destroyed object adds in bestWeaponDict and bestWeaponDestructDict.
    static constexpr float BW_DESTRUCTION_GAIN = 0.3f;

    using WeaponScores = std::map<std::string, float>;

    std::optional<std::string> gameTime;
    float gameDuration = 0;
    std::int32_t roomID = 0;
    std::int32_t totalInmate = 0;
    std::int32_t totalMoney = 0;
    std::int32_t moneyAfterEscape = 0;
    std::int32_t inmateAI = 0;
    std::int32_t inmatePlayer = 0;
    std::int32_t copAI = 0;
    std::int32_t copPlayer = 0;
    std::int32_t collectedToken_Big = 0;
    std::int32_t collectedToken_Small = 0;
    std::int32_t totalFrags = 0;
    std::int32_t policeFrags = 0;
    std::int32_t inmateFrags = 0;
    std::int32_t shinyDestroyed = 0;
    bool wentToRescueZone = false;
    std::int32_t healthPacksConsumed = 0;
    std::int32_t shieldPackConsumed = 0;
    std::int32_t weaponsPicked = 0;
    float lostHPsByPolice = 0;
    float lostHPsByInmates = 0;
    std::int32_t lootBoxesOpened = 0;
    std::int32_t ammunitionCollected = 0;
    std::int32_t rank = 0;
    std::int32_t shotsFired = 0;
    std::int32_t hits = 0;
    std::int32_t rolls = 0;
    float distanceWalked = 0;
    float destruction = 0;
    std::optional<std::string> bestWeaponID;
    std::optional<std::string> bestWeaponKilled;
    std::optional<std::string> bestWeaponDestruct;
    std::int32_t trophyGains = 0;
    std::int32_t previousTrophies = 0;
    std::int32_t previousLeague = 0;
    bool revengeCop = false;
    float copPlayTime = 0;
    std::int32_t copKills = 0;
    bool revengeSuccess = false;
    std::int32_t escapist = 0;
    WeaponScores bestWeaponDict;
    WeaponScores bestWeaponKilledDict;
    WeaponScores bestWeaponDestructDict;
};

}  // namespace Game
