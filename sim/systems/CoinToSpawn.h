#pragma once
// CoinToSpawn: one coin of a money amount being split into coins (LevelSystem::SplitMoney):
// the identifier of the coin's pickup asset (a view of the money asset's text) and the
// whole money the coin carries.

#include <cstdint>
#include <string_view>

namespace Match {

struct CoinToSpawn {
    std::string_view prefab;
    int32_t amount = 0;

    friend bool operator==(const CoinToSpawn&, const CoinToSpawn&) = default;
};

}  // namespace Match
