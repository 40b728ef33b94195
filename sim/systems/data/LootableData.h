#pragma once
// Loot tables.
//   LootableData       allLoot: weighted pickups, in draw order (an entry is drawn with a
//                      chance of its weight over the sum of the weights); maxWeight carried
//                      only. The level's tables are "DefaultWeaponsLootable" (weapon points)
//                      and "DefaultLootBoxLootable".
//   LootableWeight     pickup (the pickup asset), weight, percent (carried only)
//   ChestLootableData  allSlots: the tables a loot box draws from, and how many items of each
//   LootableSlots      lootable (a table), count (items drawn from it)

#include <cstdint>
#include <vector>

#include "platform/sim/Asset.h"
#include "platform/sim/FP.h"
#include "sim/state/AssetRefs.h"

namespace Match {

using Lockstep::FP;

struct LootableWeight {
    PickupDataLink pickup;
    FP weight;
    FP percent;
};

class LootableData : public Lockstep::Asset {
public:
    std::vector<LootableWeight> allLoot;
    FP maxWeight;
};

struct LootableSlots {
    LootableDataLink lootable;
    int32_t count = 0;
};

class ChestLootableData : public Lockstep::Asset {
public:
    std::vector<LootableSlots> allSlots;
};

}  // namespace Match
