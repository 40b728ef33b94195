/*
 * Runs the small tally game through RunSyncTest and checks what is reported when re-simulated
 * ticks agree, when they differ, when the match finishes early and when an option is out of range.
 * Options builds the settings and TallySetup the game, while ScriptedInput gives repeatable input
 * and counts its polls. LeakySystem provokes the mismatch with a counter that lives outside the
 * frame.
 */
#include "platform/sim/SyncTest.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/sim/Errors.h"
#include "tests/platform/sim/TallyFrame.h"

namespace Lockstep {
namespace {

using Testing::ScriptedInput;
using Testing::Tally;
using Testing::TallyFrame;
using Testing::TallySetup;
using Testing::TallySystem;

// Keeps a count of its updates outside the frame and mixes it into the tally from
// FromTick on: a rule that re-simulates differently.
class LeakySystem : public TallySystem {
public:
    void Update(FrameBase& frame) override {
        TallySystem::Update(frame);
        // Re-simulated updates count as well and restoring a frame does not wind this back, so a
        // tick's second run adds a larger number than its first.
        ++_updates;
        if (frame.Number() >= FromTick) {
            static_cast<TallyFrame&>(frame).State.Tally += static_cast<uint64_t>(_updates);
        }
    }
    int32_t FromTick = 1;

private:
    int64_t _updates = 0;
};

// Players 1 and 3 take part but are not polled. The values are passed on unchecked, which lets the
// rejection test below use bad ones.
SyncTestOptions Options(int32_t rollback, int32_t ticks) {
    SyncTestOptions options;
    options.RollbackTicks = rollback;
    options.PlayerCount = 4;
    options.PolledPlayers = {0, 2};
    options.MaxTicks = ticks;
    return options;
}

TEST(SyncTest, ADeterministicSimulationHasNoMismatchForEveryRollbackLength) {
    for (int32_t k = 1; k <= 7; ++k) {
        // Made anew for each length because the poll counts add up: a shared one would show 100
        // polls at k = 2.
        ScriptedInput input;
        SyncTestOptions options = Options(k, 50);
        // The frame's state records the tick that took the data in, so data lost or moved in a
        // re-simulation would change the checksum.
        options.PlayerData = {{2, {4, 5}}};
        const SyncTestResult result = RunSyncTest(TallySetup(), input, options);
        EXPECT_EQ(result.Mismatches, 0) << k;
        EXPECT_EQ(result.FirstMismatchTick, -1) << k;
        EXPECT_EQ(result.Ticks, 50) << k;
        EXPECT_TRUE(result.FirstDump.empty());
        // Polled once per tick of the first run only.
        EXPECT_EQ(input.Polls[0], 50);
        EXPECT_EQ(input.Polls[1], 0);
    }
}

TEST(SyncTest, StateOutsideTheFrameIsFoundAtTheFirstTickThatDiffersWithBothDumps) {
    auto leaky = std::make_shared<LeakySystem>();
    leaky->FromTick = 20;
    ScriptedInput input;
    const SyncTestResult result = RunSyncTest(TallySetup(leaky), input, Options(7, 100));
    EXPECT_EQ(result.Mismatches, 1);
    // The run stops at the first mismatch, well short of the 100 ticks allowed.
    EXPECT_EQ(result.Ticks, 20);
    EXPECT_EQ(result.FirstMismatchTick, 20);
    EXPECT_NE(result.FirstChecksum, result.ResimulatedChecksum);
    // A result of 0 from rfind with position 0 means the dump starts with this text.
    EXPECT_EQ(result.FirstDump.rfind("Tally ", 0), 0u);
    EXPECT_NE(result.FirstDump.find("at tick 20"), std::string::npos);
    EXPECT_NE(result.ResimulatedDump.find("at tick 20"), std::string::npos);
    EXPECT_NE(result.FirstDump, result.ResimulatedDump);
}

TEST(SyncTest, TheTestEndsWhenTheMatchIsFinished) {
    ScriptedInput input;
    SyncTestOptions options = Options(3, 1000);
    options.Finished = [](const FrameBase& frame) { return frame.Number() == 12; };
    EXPECT_EQ(RunSyncTest(TallySetup(), input, options).Ticks, 12);
}

TEST(SyncTest, OptionsOutOfRangeAreRejectedByName) {
    ScriptedInput input;
    const SimulationSetup setup = TallySetup();
    auto rejects = [&](SyncTestOptions options, const std::string& name) {
        try {
            RunSyncTest(setup, input, options);
            // Reached only when nothing was thrown; without it an accepted option would pass
            // unnoticed.
            ADD_FAILURE() << name << " accepted";
        } catch (const ArgumentOutOfRange& error) {
            EXPECT_EQ(error.ParamName(), name);
        }
    };
    rejects(Options(0, 10), "RollbackTicks");
    rejects(Options(8, 10), "RollbackTicks");
    rejects(Options(7, 0), "MaxTicks");
    SyncTestOptions options = Options(7, 10);
    // One more than the MaxPlayers of 8 that TallySetup sets.
    options.PlayerCount = 9;
    rejects(options, "PlayerCount");
    options = Options(7, 10);
    // With four players the valid numbers are 0 to 3.
    options.PolledPlayers = {4};
    rejects(options, "PolledPlayers");
    options = Options(7, 10);
    options.PlayerData = {{-1, {}}};
    rejects(options, "PlayerData");
}

}  // namespace
}  // namespace Lockstep
