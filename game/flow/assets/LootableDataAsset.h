#pragma once
// The holder of a loot table, with the editor's validation step (run whenever the table's
// values are edited): maxWeight becomes the fixed-point sum of the entries' weights, and,
// when that sum is not 0, each entry's percent becomes its weight divided by the sum, then
// multiplied by the integer 100, in fixed point (so 10 of 100 gives raw 655300, a little
// under 10). A sum of 0 leaves the percentages as they are.

#include "game/flow/assets/DataAssets.h"

namespace Game {

class LootableDataAsset final : public DataAsset<Match::LootableData> {
public:
    void OnValidate();

    // Registers the holder with the engine-side database.
    static void Register();
};

using LootableDataAssetExts = Lockstep::AssetExts<LootableDataAsset>;

}  // namespace Game
