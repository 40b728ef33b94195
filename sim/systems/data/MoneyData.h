#pragma once
// MoneyData: the coins money is paid out in, found by the identifier "MoneyPrefab". When an
// amount is split into coins, moneyPrefabs is walked in order; for each MoneyPrefab,
// moneyValue X is the smallest rest that still makes one more coin of this kind and Y the
// coin's value, and prefab is the identifier of the coin's pickup asset.

#include <string>
#include <vector>

#include "platform/sim/Asset.h"
#include "platform/sim/FPVector2.h"

namespace Match {

using Lockstep::FPVector2;

struct MoneyPrefab {
    FPVector2 moneyValue;
    std::string prefab;
};

class MoneyData : public Lockstep::Asset {
public:
    std::vector<MoneyPrefab> moneyPrefabs;
};

}  // namespace Match
