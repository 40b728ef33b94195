#pragma once
// What cellblock-client keeps of one match: how it ended and what the profile holds after
// it, the banners the in-match panel showed, the sounds that played, and the checksums of the verified ticks (every
// 60th, and the last one). ToJson gives the object printed under "matches" with --json.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ClientApp {

struct MatchRecord {
    // How the match ended for the local player (GAMESTATES_INFO's name); empty when the run
    // stopped it at a tick.
    std::string info;
    std::int32_t rank = 0;
    std::int32_t trophiesBefore = 0;
    std::int32_t trophiesAfter = 0;
    // The profile's balances and counts after the match.
    std::int32_t coins = 0;
    std::int32_t tokenSmall = 0;
    std::int32_t tokenBig = 0;
    std::int32_t games = 0;
    std::vector<std::string> validatedTutos;
    // What the match gained: money kept and the two kinds of token.
    std::int32_t coinsGained = 0;
    std::int32_t tokenSmallGained = 0;
    std::int32_t tokenBigGained = 0;
    std::vector<std::string> banners;
    // The sounds that played during the match, each with how often (SoundCounts).
    std::map<std::string, int> sounds;
    // The front end's actions before the match (--menus), in order.
    std::vector<std::string> menus;
    // Every 60th verified tick's checksum, by tick.
    std::map<std::int32_t, std::uint64_t> checksums;
    std::int32_t lastTick = 0;
    std::uint64_t lastChecksum = 0;

    // Notes a verified tick.
    void Verified(std::int32_t tick, std::uint64_t checksum);
    nlohmann::json ToJson() const;
};

}  // namespace ClientApp
