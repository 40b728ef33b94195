// The sync test over the match's own system list on the default data: rolling back and
// re-simulating a scripted input sequence gives the same checksums as the first run.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sim/AssetDatabase.h"
#include "platform/sim/FrameContext.h"
#include "platform/sim/InputFlags.h"
#include "platform/sim/Log.h"
#include "platform/sim/SyncTest.h"
#include "sim/state/Frame.h"
#include "sim/state/MatchSimulation.h"
#include "sim/systems/SystemSetup.h"
#include "sim/systems/data/MatchAssetClasses.h"

namespace Match {
namespace {

// Player p's n-th input: a movement and turn that change every tick, fire and roll pressed
// now and then, a weapon slot chosen every 50 polls.
class ScriptedInput : public InputProvider {
public:
    // Each value comes from the player's own poll count n, which starts at 1. Player 0's first
    // poll gives movement (-1/2, -1), rotation -3/8, fire pressed and roll released. Movement
    // stays within -1 to 1 on both axes and rotation within -1/2 to 1/2. Roll is pressed by player
    // 0 at polls 40 and 80, by player 1 at polls 1 and 41.
    std::pair<Input, int32_t> PollInput(int32_t player) override {
        const int32_t n = ++_polls[player];
        Input input;
        input.movement = {FP::FromInt((n + player) % 5 - 2) / 2, FP::FromInt((n / 3 + player) % 3 - 1)};
        input.rotation = FP::FromInt(n % 9 - 4) / 8;
        input.fire = Button::FromBool((n + player) % 6 < 2);
        input.roll = Button::FromBool(n % 40 == player);
        input.ui = n % 50 == 0 ? UI_INPUTS::INVENTORY_1 : UI_INPUTS::NONE;
        return {input, Lockstep::InputFlags::Repeatable};
    }

private:
    // A missing key starts at zero. Polling again moves the script on, so the same input is not
    // returned twice for a tick.
    std::map<int32_t, int32_t> _polls;
};

Lockstep::SyncTestResult RunOverTheSystems(int32_t rollbackTicks, int32_t ticks) {
    // Declared before the context that stores its address, so it is destroyed after it.
    Lockstep::AssetDatabase db;
    RegisterMatchAssetClasses(db);
    const Lockstep::AssetLoadResult loaded = db.LoadFolder(std::string(CELLBLOCK_SOURCE_DIR) + "/data", Match::ClientDataFolders);
    // EXPECT is used because ASSERT macros cannot stand in a function that returns a value, so the
    // run goes on after a failed load.
    EXPECT_TRUE(loaded.Ok()) << (loaded.Errors.empty() ? "" : loaded.Errors.front());
    auto context = std::make_shared<Lockstep::FrameContext>();
    context->Assets = &db;
    RuntimeConfig runtime;
    runtime.Seed = 1234;
    runtime.gameConfig.maxPlayers = 4;
    runtime.numberOfPlayers = 2;
    if (const Lockstep::Asset* map = db.Find("Map")) {
        runtime.Map.Guid = map->Guid();
    }
    MatchSimulationConfig match;
    // This copies the configuration, so the seed, player counts and map must be set before this
    // line to reach the match.
    match.RuntimeConfig = std::make_shared<const RuntimeConfig>(runtime);
    match.Systems = SystemSetup::CreateSystems(runtime, nullptr);
    match.Context = context;
    match.PlayerCount = 4;
    const Lockstep::SimulationSetup setup = MatchSimulation::Setup(match);
    ScriptedInput scripted;
    InputStreamProvider input(scripted);
    Lockstep::SyncTestOptions options;
    options.RollbackTicks = rollbackTicks;
    options.PlayerCount = 4;
    // Four player slots exist, but just players 0 and 1 are polled and given player data.
    options.PolledPlayers = {0, 1};
    for (int32_t player : {0, 1}) {
        options.PlayerData.emplace_back(player, RuntimePlayer::ToByteArray(RuntimePlayer{"P" + std::to_string(player), 1}));
    }
    options.MaxTicks = ticks;
    std::vector<std::string> errors;
    // The sink refers to the local error list, so it has to be removed before this function
    // returns. The message is a view, hence the copy into a string.
    Lockstep::Log::SetSink([&](Lockstep::LogLevel level, std::string_view message) {
        if (level == Lockstep::LogLevel::Error) {
            errors.emplace_back(message);
        }
    });
    Lockstep::SyncTestResult result = Lockstep::RunSyncTest(setup, input, options);
    Lockstep::Log::SetSink(nullptr);
    // The streamed part is evaluated on failure alone, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    return result;
}

// With a rollback of seven ticks, state that a system keeps outside the frame could show up as a
// checksum mismatch. The tick count guards against a run that ends early and so finds nothing.
TEST(SyncTestOverSystems, RollingBackSevenTicksEveryTickReSimulatesExactly) {
    const Lockstep::SyncTestResult result = RunOverTheSystems(7, 240);
    EXPECT_EQ(result.Mismatches, 0) << "first mismatch at tick " << result.FirstMismatchTick;
    EXPECT_EQ(result.Ticks, 240);
    EXPECT_TRUE(result.FirstDump.empty());
}

// The shortest rollback: if this fails too, the fault does not need several re-simulated ticks to
// appear.
TEST(SyncTestOverSystems, RollingBackOneTickEveryTickReSimulatesExactly) {
    const Lockstep::SyncTestResult result = RunOverTheSystems(1, 60);
    EXPECT_EQ(result.Mismatches, 0) << "first mismatch at tick " << result.FirstMismatchTick;
    EXPECT_EQ(result.Ticks, 60);
}

}  // namespace
}  // namespace Match
