// Whole matches of bots only on the default data: they end by the global game over within
// the match time with kills, deaths and escapes; they replay exactly; and rolling back and
// re-simulating them changes nothing.
//
// The batch plays 20 seeds in an optimised build; under the sanitizers (a debug build,
// some thirty times slower) it plays seeds in the same order only until kills, deaths and
// an escape have all been seen, three at the most, and the sync test covers the first ten
// seconds instead of a whole match.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/sim/SyncTest.h"
#include "sim/state/MatchSimulation.h"
#include "tests/sim/systems/BotMatch.h"

namespace Match {
namespace {

#ifdef NDEBUG
constexpr int32_t BatchSeeds = 20;
constexpr bool WholeBatch = true;
constexpr bool WholeMatches = true;
#else
constexpr int32_t BatchSeeds = 3;
constexpr bool WholeBatch = false;
constexpr bool WholeMatches = false;
#endif

constexpr int32_t Players = 16;

TEST(BotMatch, BotsOnlyMatchesEndByGameOverWithKillsDeathsAndEscapes) {
    int32_t kills = 0;
    int32_t deaths = 0;
    int32_t escapes = 0;
    for (int32_t seed = 1; seed <= BatchSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Testing::BotMatch match(seed, Players);
        // The helicopter leaves when the clock has run out; each of its three phases starts
        // on the tick after the previous one ended.
        const int32_t limit = match.MatchTicks() + Testing::BotMatch::TicksPerSecond;
        match.Play(limit);
        const Testing::BotMatchSummary summary = match.Summary();
        EXPECT_TRUE(summary.GameOver) << "still running after " << summary.Ticks << " ticks";
        kills += summary.Kills;
        deaths += summary.Deaths;
        escapes += summary.Escapes;
        if (!WholeBatch && kills > 0 && deaths > 0 && escapes > 0) {
            break;
        }
    }
    EXPECT_GT(kills, 0);
    EXPECT_GT(deaths, 0);
    EXPECT_GE(escapes, 1);
}

TEST(BotMatch, TwoRunsOfOneSeedGiveTheSameChecksums) {
    Testing::BotMatch first(1, Players);
    Testing::BotMatch second(1, Players);
    const int32_t ticks = WholeMatches ? first.MatchTicks() + Testing::BotMatch::TicksPerSecond : 1200;
    for (int32_t tick = 1; tick <= ticks && !first.GameOver(); ++tick) {
        first.Step();
        second.Step();
        if (tick % 60 == 0) {
            ASSERT_EQ(first.MatchFrame().CalculateChecksum(), second.MatchFrame().CalculateChecksum()) << "tick " << tick;
        }
    }
    EXPECT_EQ(first.Summary().Checksum, second.Summary().Checksum);
}

// Nobody plays: the match's one player slot stays empty.
class NoInput : public InputProvider {
public:
    std::pair<Input, int32_t> PollInput(int32_t) override { return {Input{}, 0}; }
};

TEST(BotMatch, RollingBackSevenTicksEveryTickReSimulatesABotsMatchExactly) {
    const Lockstep::AssetDatabase& db = Testing::BotMatch::DefaultData();
    auto context = std::make_shared<Lockstep::FrameContext>();
    context->Assets = &db;
    RuntimeConfig runtime;
    runtime.Seed = 1;
    runtime.gameConfig.maxPlayers = Players;
    runtime.Map.Guid = db.Find("Map")->Guid();
    MatchSimulationConfig config;
    config.RuntimeConfig = std::make_shared<const RuntimeConfig>(runtime);
    config.Systems = SystemSetup::CreateSystems(runtime, nullptr);
    config.Context = context;
    config.PlayerCount = 1;
    const Lockstep::SimulationSetup setup = MatchSimulation::Setup(config);
    NoInput none;
    InputStreamProvider input(none);
    Lockstep::SyncTestOptions options;
    options.RollbackTicks = 7;
    options.PlayerCount = 1;
    options.MaxTicks = WholeMatches ? 210 * Testing::BotMatch::TicksPerSecond + Testing::BotMatch::TicksPerSecond : 600;
    const Lockstep::SyncTestResult result = Lockstep::RunSyncTest(setup, input, options);
    EXPECT_EQ(result.Mismatches, 0) << "first mismatch at tick " << result.FirstMismatchTick << "\n"
                                    << result.FirstDump.substr(0, 2000);
    EXPECT_EQ(result.Ticks, options.MaxTicks);
}

}  // namespace
}  // namespace Match

namespace Match {
namespace {

// Pins the whole simulation of a bots-only match: a change of any rule the bots touch shows
// here. When a rule changes on purpose, take the new value from the failure message.
TEST(DeterminismBotMatch, SeedSevenAfterFortySecondsHasItsGoldenChecksum) {
    Testing::BotMatch match(7, 16);
    for (int32_t tick = 0; tick < 40 * Testing::BotMatch::TicksPerSecond; ++tick) {
        match.Step();
    }
    EXPECT_EQ(match.MatchFrame().CalculateChecksum(), 0xee354f8cc98d001bull) << std::hex << match.MatchFrame().CalculateChecksum();
}

}  // namespace
}  // namespace Match
