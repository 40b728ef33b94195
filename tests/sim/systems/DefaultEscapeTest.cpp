/*
 * Plays a timed match tick by tick on the data folder and checks when the exit stages come and who
 * counts as escaped. SetUp loads the assets and runs the simulator's Init with the spawning of
 * inmates and cops bypassed, so the test can place its own three inmates at the active exit and a
 * spawn point. The loop notes the clock at each stage event and collects the game over reports,
 * and the checks after it compare them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sim/Simulator.h"
#include "sim/systems/data/MatchAssetClasses.h"
#include "sim/systems/ActorSystem.h"
#include "sim/systems/data/ActorData.h"
#include "tests/sim/systems/MatchFrameFixture.h"

namespace Match {
namespace {

using namespace Lockstep::Literals;

// A whole timed match on the default data with the default timers, without bots: two
// inmates wait in the active exit's area and one stays at his spawn point.
class DefaultEscape : public ::testing::Test, protected Testing::MatchFrameFixture {
protected:
    void SetUp() override {
        RegisterMatchAssetClasses(db);
        const Lockstep::AssetLoadResult loaded = db.LoadFolder(std::string(CELLBLOCK_SOURCE_DIR) + "/data", Match::ClientDataFolders);
        // A fatal failure in SetUp keeps the test body from running. The empty check is needed
        // because front() on an empty vector is undefined.
        ASSERT_TRUE(loaded.Ok()) << (loaded.Errors.empty() ? "" : loaded.Errors.front());
        context->Assets = &db;
        RuntimeConfig config;
        config.Seed = 77;
        config.cheats.bypassSpawnInmates = true;
        config.cheats.bypassSpawnCops = true;
        Start(config);
        simulator = std::make_unique<Lockstep::Simulator>(systems);
        simulator->Init(*frame);
    }

    Actor* Inmate(FPVector2 position, int32_t player) {
        Actor* actor = frame->CreateActor();
        actor->Fields.actorData(db.Find<ActorData>(ActorSystem::InmateDataPath));
        actor->Fields.actorType = ACTOR_TYPE::INMATE;
        actor->Fields.controllerType = CONTROLLER_TYPE::PLAYER;
        actor->Fields.player = Lockstep::PlayerRef{player};
        ActorSystem::InitActor(*frame, actor, Lockstep::Transform2D{position, FP::Zero});
        // Raised by hand for each inmate, so the three calls add 3 to what Init left.
        frame->Global()->inmateNumber += 1;
        return actor;
    }

    std::unique_ptr<Lockstep::Simulator> simulator;
};

TEST_F(DefaultEscape, TheHelicopterIsCalledAt120ComesAt180AndLeavesAt210WithTheInmatesInTheExit) {
    Frame& f = *frame;
    const Exit* exit = f.GetExit(f.Global()->exitActive);
    ASSERT_NE(exit, nullptr);
    const FPVector2 pad = exit->Transform2D.Position;
    Actor* first = Inmate(pad, 1);
    Actor* second = Inmate(pad + FPVector2{1_FP, 0_FP}, 2);
    Actor* stayer = Inmate(f.Global()->randomizedInmateSpawnPoints(0)->Position, 3);

    // -1 means not seen yet: a stage that never comes fails its lower bound below, and a departure
    // of 0 or more ends the loop.
    FP emergency = -1_FP;
    FP available = -1_FP;
    FP departure = -1_FP;
    std::vector<GameOverInformation> reports;
    // 220 s of ticks is ten more than the departure needs, so a helicopter that never leaves ends
    // the loop instead of hanging it.
    for (int32_t tick = 1; tick <= 60 * 220 && departure < 0_FP; ++tick) {
        f.Reset();
        f.SetNumber(tick);
        simulator->Simulate(f);
        const FP now = f.Global()->elapsedTime;
        if (!EventsOf<EventOnEmergencyModeActivated>().empty()) {
            // Overwritten on a repeat, so the upper bound below also fails if the event is still
            // listed or raised again on a later tick.
            emergency = now;
        }
        if (!EventsOf<EventOnChopperAvailable>().empty()) {
            available = now;
        }
        for (const auto* report : EventsOf<EventOnGameOver>()) {
            reports.push_back(report->information());
            departure = now;
        }
    }
    // Each stage comes on the first tick its time has run (ticks of 1/60 s, truncated).
    const FP tick = f.DeltaTime();
    EXPECT_GE(emergency, 120_FP);
    EXPECT_LT(emergency, 120_FP + tick);
    EXPECT_GE(available, 180_FP);
    // The allowance grows by one tick per stage, so the departure may come up to about 210.05 s.
    EXPECT_LT(available, 180_FP + tick * 2);
    EXPECT_GE(departure, 210_FP);
    EXPECT_LT(departure, 210_FP + tick * 3);

    EXPECT_TRUE(first->Fields.isEscaped);
    EXPECT_TRUE(second->Fields.isEscaped);
    EXPECT_FALSE(stayer->Fields.isEscaped);
    EXPECT_EQ(f.Global()->actorEscaped, 2);
    ASSERT_EQ(reports.size(), 3u);  // two escapes, then the inmate left behind
    int32_t wins = 0;
    for (const GameOverInformation& report : reports) {
        wins += report.isWin ? 1 : 0;
        // The field names the inmate the report is about, for a loss as well as for a win.
        if (report.winner == stayer->EntityRef()) {
            EXPECT_FALSE(report.isWin);
            EXPECT_EQ(report.escapeNumber, 2);
        }
    }
    EXPECT_EQ(wins, 2);
    // The match is over: the game's systems no longer run.
    const FP frozen = f.Global()->timerLeft;
    simulator->Simulate(f);
    EXPECT_EQ(f.Global()->timerLeft, frozen);
}

}  // namespace
}  // namespace Match
