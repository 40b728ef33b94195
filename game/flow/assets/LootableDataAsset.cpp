/*
 * Registers the loot table's holder and recomputes the table's derived values from its weights.
 */
#include "game/flow/assets/LootableDataAsset.h"

namespace Game {

void LootableDataAsset::Register() { Lockstep::EngineAssetDatabase::RegisterWrapper<LootableDataAsset>(); }

void LootableDataAsset::OnValidate() {
    if (!Settings) return;
    Lockstep::FP sum;
    for (const Match::LootableWeight& entry : Settings->allLoot) sum = sum + entry.weight;
    Settings->maxWeight = sum;
    // Guards the division below; an empty table also ends here, with maxWeight already 0.
    if (sum == Lockstep::FP::Zero) return;
    for (Match::LootableWeight& entry : Settings->allLoot) entry.percent = entry.weight / sum * 100;
}

}  // namespace Game
