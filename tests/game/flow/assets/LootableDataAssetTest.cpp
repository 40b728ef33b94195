/*
 * Checks that validating a loot asset stores the sum of its weights and turns each weight into its
 * share of that sum in percent. Both tests fill the settings by hand, call OnValidate and read the
 * same settings back, with the runtime reset before and after.
 */
#include "game/flow/assets/LootableDataAsset.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/Runtime.h"

namespace {

using Lockstep::FP;

TEST(LootableDataAssetTest, TheValidationStepSumsTheWeightsAndSetsThePercentages) {
    Engine::Runtime::Reset();
    const struct {
        std::vector<int> weights;
        std::vector<double> percents;  // about
    } cases[] = {
        {{10, 30, 60}, {10, 30, 60}},
        {{1, 2}, {33.333, 66.666}},
        {{5}, {100}},
    };
    for (const auto& c : cases) {
        auto* loot = Engine::AssetObject::Create<Game::LootableDataAsset>();
        loot->Settings = std::make_shared<Match::LootableData>();
        FP sum;
        for (int w : c.weights) {
            // The percentage starts at -1, a value no share can have, so an entry that was skipped
            // would show.
            loot->Settings->allLoot.push_back({{}, FP::FromInt(w), FP::FromInt(-1)});
            sum = sum + FP::FromInt(w);
        }
        loot->OnValidate();
        EXPECT_EQ(loot->Settings->maxWeight, sum);
        for (size_t i = 0; i < c.weights.size(); ++i) {
            const Match::LootableWeight& entry = loot->Settings->allLoot[i];
            // Repeats the order of operations exactly, because dividing last could round
            // differently in fixed point.
            EXPECT_EQ(entry.percent, entry.weight / sum * 100) << "fixed-point division, then times 100";
            EXPECT_NEAR(entry.percent.ToDoubleForDisplay(), c.percents[i], 0.01);
        }
    }
    Engine::Runtime::Reset();
}

TEST(LootableDataAssetTest, ZeroWeightsLeaveThePercentagesAsTheyAre) {
    Engine::Runtime::Reset();
    auto* loot = Engine::AssetObject::Create<Game::LootableDataAsset>();
    loot->OnValidate();  // nothing to validate
    loot->Settings = std::make_shared<Match::LootableData>();
    loot->Settings->maxWeight = FP::FromInt(9);
    // These weights sum to 0, which can't be divided by: the total changes from 9 to 0 and the
    // percentages stay.
    loot->Settings->allLoot = {{{}, FP::Zero, FP::FromInt(25)}, {{}, FP::Zero, FP::FromInt(75)}};
    loot->OnValidate();
    EXPECT_EQ(loot->Settings->maxWeight, FP::Zero);
    EXPECT_EQ(loot->Settings->allLoot[0].percent, FP::FromInt(25));
    EXPECT_EQ(loot->Settings->allLoot[1].percent, FP::FromInt(75));
    Engine::Runtime::Reset();
}

}  // namespace
