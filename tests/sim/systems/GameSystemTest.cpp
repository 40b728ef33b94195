/*
 * Checks how GameSystem sets up a match, runs its clock and ends the game, against a small JSON
 * asset database. Start builds the system list from a RuntimeConfig, wraps it in a Frame and calls
 * OnInit. A test then edits globals or actors directly and drives the system through Tick,
 * GameOver or a frame signal. Results are read from the globals and from the frame's event chain,
 * which Reset empties so that a later check sees new events alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/sim/AssetDatabase.h"
#include "platform/sim/Errors.h"
#include "platform/sim/FrameContext.h"
#include "sim/state/Frame.h"
#include "sim/systems/ActorSystem.h"
#include "sim/systems/GameSystem.h"
#include "sim/systems/SystemSetup.h"
#include "sim/systems/data/GameplayData.h"
#include "sim/systems/data/LayerData.h"
#include "sim/systems/data/MatchAssetClasses.h"
#include "sim/systems/data/TimersData.h"
#include "sim/systems/data/ZudiduMapData.h"

namespace Match {
namespace {

using namespace Lockstep::Literals;

// Fields left out of an entry take their class defaults, such as a gameDuration of 300 in
// "Timers". In "FastTimers" the three NoGold durations add up to 10 + 5 + 5 = 20, which can't be
// confused with its gameDuration of 40.
constexpr const char* Data = R"([
  { "$class": "TimersData", "$path": "Timers" },
  { "$class": "TimersData", "$path": "FastTimers", "gameDuration": 40, "chopperCalledDurationNoGold": 10,
    "chopperComingDurationNoGold": 5, "timeBeforeChopperLeftNoGold": 5, "copsWavesInterval": 4 },
  { "$class": "LayerData", "$path": "LayerData" },
  { "$class": "GameplayData", "$path": "GameplayData" },
  { "$class": "ZudiduMapData", "$path": "Map", "$guid": "map-guid",
    "inmatesSpawnPointsData": { "positions": [ { "Position": [0, 0] }, { "Position": [1, 0] }, { "Position": [2, 0] } ] } }
])";

// A match frame over the full system list, with the test data and the given switches.
class GameSystemTest : public ::testing::Test {
protected:
    GameSystemTest() {
        RegisterMatchAssetClasses(db);
        const Lockstep::AssetLoadResult loaded = db.LoadText(Data, "game.json");
        EXPECT_TRUE(loaded.Ok()) << (loaded.Errors.empty() ? "" : loaded.Errors.front());
        // The context holds a bare pointer, so db has to outlive every frame. Frames are locals of
        // the test bodies and are gone before the fixture's members are destroyed.
        context->Assets = &db;
    }

    // Each call replaces the systems member, so Game and Tick then reach the newest list. A frame
    // from an earlier call still works with static calls such as GameDuration, but Tick on it
    // would run the newer GameSystem.
    std::unique_ptr<Frame> Start(Cheats cheats = {}, int32_t seed = 77) {
        RuntimeConfig config;
        config.cheats = cheats;
        config.Seed = seed;
        config.Map.Guid = "map-guid";
        systems = SystemSetup::CreateSystems(config, nullptr);
        auto frame = std::make_unique<Frame>(context, systems, Lockstep::SessionConfig{},
                                             std::make_shared<const RuntimeConfig>(config), nullptr, FP::One / 60, 60);
        Game().OnInit(*frame);
        return frame;
    }
    // GameSystem has to stay at index 3 of the list from CreateSystems. The static_cast checks
    // nothing, so a reordered list needs a new index here.
    GameSystem& Game() { return static_cast<GameSystem&>(*systems[3]); }
    void Tick(Frame& f) { Game().Update(f); }

    // The frame's events, oldest first.
    static std::vector<Lockstep::EventBase*> Events(const Frame& f) {
        std::vector<Lockstep::EventBase*> events;
        // EventsHead is the newest event and Tail leads to older ones, so inserting at the front
        // turns the walk into the order in which events were raised.
        for (Lockstep::EventBase* e = f.EventsHead(); e != nullptr; e = e->Tail()) {
            events.insert(events.begin(), e);
        }
        return events;
    }
    static std::vector<int32_t> TimerEvents(const Frame& f) {
        std::vector<int32_t> values;
        for (Lockstep::EventBase* e : Events(f)) {
            if (auto* timer = dynamic_cast<EventOnTimerChanged*>(e)) {
                values.push_back(timer->timerLeft());
            }
        }
        return values;
    }

    Lockstep::AssetDatabase db;
    std::shared_ptr<Lockstep::FrameContext> context = std::make_shared<Lockstep::FrameContext>();
    Frame::SystemList systems;
};

// With default switches the match length is a sum of durations, 210, and the asset's own
// gameDuration plays no part. The countdown in currentTimerLeft is separate and starts at 120 in
// both modes.
TEST_F(GameSystemTest, TimedModeLastsTheThreeHelicopterDurations) {
    auto f = Start();
    const _globals_* g = f->Global();
    EXPECT_EQ(g->timerLeft, 210_FP);
    EXPECT_EQ(g->currentTimerLeft, 120_FP);
    EXPECT_EQ(g->timerCops, 30_FP);
    EXPECT_FALSE(g->emergencyMode);
    EXPECT_EQ(g->actorEscaped, 0);
    EXPECT_EQ(g->timersData(*f), db.Find<TimersData>("Timers"));
    EXPECT_EQ(g->layerData(*f), db.Find<LayerData>("LayerData"));
    EXPECT_EQ(g->gameplayData(*f), db.Find<GameplayData>("GameplayData"));
    EXPECT_EQ(g->RngSession, Lockstep::RNGSession(77));
    // The shared asset keeps its own value.
    EXPECT_EQ(db.Find<TimersData>("Timers")->gameDuration, 300_FP);
    EXPECT_EQ(GameSystem::GameDuration(*f), 210_FP);
}

// Two frames share one database here. If the timed match wrote its 210 into the shared TimersData,
// the money match would start from that instead of 300.
TEST_F(GameSystemTest, MoneyModeLastsTheGameDurationEvenAfterATimedMatch) {
    auto timed = Start();
    Cheats money;
    money.goldEscape = true;
    auto f = Start(money);
    EXPECT_EQ(f->Global()->timerLeft, 300_FP);
    EXPECT_EQ(f->Global()->currentTimerLeft, 120_FP);
    EXPECT_EQ(GameSystem::GameDuration(*f), 300_FP);
    EXPECT_EQ(GameSystem::GameDuration(*timed), 210_FP);
}

TEST_F(GameSystemTest, FastTimersAreChosenByTheSwitch) {
    Cheats fast;
    fast.useFastTimers = true;
    auto f = Start(fast);
    EXPECT_EQ(f->Global()->timersData(*f), db.Find<TimersData>("FastTimers"));
    EXPECT_EQ(f->Global()->timerLeft, 20_FP);
    EXPECT_EQ(f->Global()->timerCops, 4_FP);
}

TEST_F(GameSystemTest, AMissingTimerAssetFailsTheAssertion) {
    Lockstep::AssetDatabase empty;
    RegisterMatchAssetClasses(empty);
    // Start hands this same context to the frame, so changing the pointer first is enough to make
    // the timer lookup fail, although db is still loaded.
    context->Assets = &empty;
    EXPECT_THROW(Start(), Lockstep::AssertionFailed);
}

TEST_F(GameSystemTest, TheClockRaisesOneEventPerWholeSecondCrossed) {
    auto f = Start();
    Tick(*f);
    // One tick takes 210 to just below 210, so the whole part drops to 209 and is reported at
    // once, not after a full second.
    EXPECT_EQ(TimerEvents(*f), std::vector<int32_t>{209});
    EXPECT_EQ(f->Global()->currentTimerLeft, 120_FP - FP::One / 60);
    f->Reset();
    // 60 ticks of raw 1092 fall 16 raw units short of a second: the 61st crosses 208.
    for (int i = 0; i < 59; ++i) {
        Tick(*f);
    }
    EXPECT_TRUE(TimerEvents(*f).empty());
    Tick(*f);
    EXPECT_EQ(TimerEvents(*f), std::vector<int32_t>{208});
}

TEST_F(GameSystemTest, AStepOfSeveralSecondsRaisesOneEvent) {
    auto f = Start();
    // The clock goes from 210 to 207.5 in one tick. The event carries the whole part after the
    // step, so 209 and 208 are never reported.
    f->Global()->DeltaTime = 2.5_FP;
    Tick(*f);
    EXPECT_EQ(TimerEvents(*f), std::vector<int32_t>{207});
}

TEST_F(GameSystemTest, TheLastStepGivesMinusOneBelowZeroAndZeroOnAnExactLanding) {
    struct Case {
        FP start;
        FP step;
        std::vector<int32_t> events;
        FP end;
    };
    // With step 0.5 the clock reads 1.0, 0.5, 0: the whole part changes once, to 0, and landing on
    // 0 adds nothing. With step 0.4 it reads 1.1, 0.7, 0.3, -0.1: 0 is reported at 0.7 and -1 at
    // the last step.
    const Case cases[] = {
        {1.5_FP, 0.5_FP, {0}, FP::Zero},        // exact landing on 0: the 0 of the crossing is the last
        {1.5_FP, 0.4_FP, {0, -1}, 1.5_FP - 0.4_FP * 4},  // one step below 0
    };
    for (const Case& c : cases) {
        auto f = Start();
        f->Global()->timerLeft = c.start;
        f->Global()->DeltaTime = c.step;
        // The cases run out after three and four ticks. The surplus ticks show that a finished
        // clock neither moves nor raises events.
        for (int i = 0; i < 10; ++i) {
            Tick(*f);
        }
        EXPECT_EQ(TimerEvents(*f), c.events) << c.step.RawValue;
        EXPECT_EQ(f->Global()->timerLeft, c.end) << c.step.RawValue;  // left alone once run out
    }
}

class GameOverTest : public GameSystemTest {
protected:
    // The body starts enabled because a win is recognised by it being switched off, and a loss by
    // it staying on.
    Actor* AddActor(Frame& f, ACTOR_TYPE type) {
        Actor* actor = f.CreateActor();
        actor->Fields.actorType = type;
        actor->Fields.alive = true;
        actor->DynamicBody.Enabled = true;
        return actor;
    }
    static std::vector<GameOverInformation> Reports(const Frame& f) {
        std::vector<GameOverInformation> reports;
        for (Lockstep::EventBase* e : Events(f)) {
            if (auto* over = dynamic_cast<EventOnGameOver*>(e)) {
                reports.push_back(over->information());
            }
        }
        return reports;
    }
};

TEST_F(GameOverTest, AWinReportsTheActorAndTakesItOutOfPlay) {
    auto f = Start();
    Actor* actor = AddActor(*f, ACTOR_TYPE::INMATE);
    actor->Properties.killNumber = 3;
    actor->Properties.moneyCollected = 12.5_FP;
    actor->Properties.copPlayTime = 7_FP;
    actor->Properties.distanceWalked = 40_FP;
    f->Global()->timerLeft = 60_FP;
    f->Global()->actorEscaped = 2;
    f->Global()->inmateNumber = 5;
    f->Reset();

    // A win raises EventOnActorWin before EventOnGameOver, and the checks below rely on that
    // order.
    Game().GameOver(*f, actor->EntityRef(), true);
    const std::vector<Lockstep::EventBase*> events = Events(*f);
    ASSERT_EQ(events.size(), 2u);
    ASSERT_NE(dynamic_cast<EventOnActorWin*>(events[0]), nullptr);
    EXPECT_EQ(static_cast<EventOnActorWin*>(events[0])->actor(), actor->EntityRef());
    const GameOverInformation report = Reports(*f).at(0);
    EXPECT_TRUE(report.isWin);
    EXPECT_EQ(report.winner, actor->EntityRef());
    EXPECT_EQ(report.gameTime, 150_FP);  // 210 - 60
    EXPECT_EQ(report.copGameTime, 7_FP);
    // This equals the number of spawn positions in the test map, not the one actor created. The
    // inmateNumber of 5 shows up as inmateSurviving instead.
    EXPECT_EQ(report.inmateTotal, 3);
    EXPECT_EQ(report.escapeNumber, 2);
    EXPECT_EQ(report.inmateSurviving, 5);
    EXPECT_EQ(report.moneyCollected, 12.5_FP);
    EXPECT_EQ(report.killNumber, 3);
    EXPECT_EQ(report.distanceWalked, 40_FP);
    EXPECT_FALSE(report.chopperLeft);
    EXPECT_FALSE(actor->DynamicBody.Enabled);
    EXPECT_TRUE(actor->Fields.isEscaped);
}

TEST_F(GameOverTest, ALossOnlyReports) {
    auto f = Start();
    Actor* actor = AddActor(*f, ACTOR_TYPE::INMATE);
    f->Reset();
    Game().GameOver(*f, actor->EntityRef(), false);
    ASSERT_EQ(Events(*f).size(), 1u);
    EXPECT_FALSE(Reports(*f).at(0).isWin);
    EXPECT_TRUE(actor->DynamicBody.Enabled);
    EXPECT_FALSE(actor->Fields.isEscaped);
}

TEST_F(GameOverTest, GlobalGameOverReportsEveryoneStillInPlayAndStopsTheGame) {
    struct Case {
        int32_t escaped;
        bool isWin;
        bool copWins;
    };
    // After an escape the cops share the inmates' outcome; with none they win.
    const Case cases[] = {{1, false, false}, {0, false, true}, {1, true, true}};
    // Each case needs a fresh frame, since a global game over switches systems off and would
    // silence the next case.
    for (const Case& c : cases) {
        auto f = Start();
        Actor* inmate = AddActor(*f, ACTOR_TYPE::INMATE);
        Actor* cop = AddActor(*f, ACTOR_TYPE::COP);
        Actor* gone = AddActor(*f, ACTOR_TYPE::INMATE);
        gone->Fields.isEscaped = true;
        f->Global()->actorEscaped = c.escaped;
        f->Reset();

        // The third actor is already marked as escaped and gets no second report, so two outcomes
        // are expected from three actors.
        f->Signals().GlobalGameOver(c.isWin);
        std::vector<std::pair<EntityRef, bool>> outcomes;
        for (const GameOverInformation& report : Reports(*f)) {
            outcomes.emplace_back(report.winner, report.isWin);
        }
        // Newest actor first, as the pool walks.
        EXPECT_EQ(outcomes, (std::vector<std::pair<EntityRef, bool>>{{cop->EntityRef(), c.copWins},
                                                                      {inmate->EntityRef(), c.isWin}}))
            << c.escaped << c.isWin;
        // The disabled range includes index 3, GameSystem itself, which is why the signal sent
        // below finds no handler. Systems 0, 1 and 11 keep running.
        for (int32_t i = 2; i <= 10; ++i) {
            EXPECT_FALSE(f->IsSystemEnabled(i)) << i;
        }
        EXPECT_TRUE(f->IsSystemEnabled(0));
        EXPECT_TRUE(f->IsSystemEnabled(1));
        EXPECT_TRUE(f->IsSystemEnabled(11));
        // No game signal is handled any more.
        f->Reset();
        // This has to go through Signals: a direct call to Game().GameOver would not pass through
        // the frame's dispatch to enabled systems.
        f->Signals().GameOver(inmate->EntityRef(), true);
        EXPECT_TRUE(Events(*f).empty());
    }
}

}  // namespace
}  // namespace Match
