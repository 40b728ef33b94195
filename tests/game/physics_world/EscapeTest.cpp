// Escape exits: the main player's countdown or red ring by his money, leaving during the
// countdown, the end of the match, and the delayed departures of other actors.

#include <gtest/gtest.h>

#include "game/physics_world/Escape.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tests/game/physics_world/LevelWorldFixture.h"

namespace {

using namespace WorldTests;
using Game::GAMESTATES;
using Game::GAMESTATES_INFO;
using Game::PhysicsWorld::Escape;
using Game::UserData;

// Drives one exit volume, centred at (0, 1, 0) and 2 on a side, by setting actors' positions and
// running a frame, so entering and leaving come from real trigger contact. Arrive() brings an
// actor in with a given sum of money and Leave() takes him out. The tests then read the exit's own
// state: the countdown routine for the main player, the pending departures for others, the ring
// and the text. The price of 100 is not set here, so the sums in the cases rely on the exit's own
// value.
class EscapeTest : public LevelWorldTest {
protected:
    // The ring image and the text are attached before the frame is run, so the exit has both when
    // its first step comes.
    void SetUp() override {
        LevelWorldTest::SetUp();
        MakeLevel();
        exit = Volume<Escape>("exit", {0, 1, 0}, {2, 2, 2});
        exit->fill = Engine::Handle<Engine::UI::Image>(exit->gameObject()->AddComponent<Engine::UI::Image>());
        exit->text = Engine::Handle<Engine::UI::Text>(exit->gameObject()->AddComponent<Engine::UI::Text>());
        // Every wait below is measured against these two seconds: 1.5 falls short, 2.1 runs past,
        // and 1 + 1.2 leaves room to step out midway.
        exit->extractionDelay = 2;
        Step();
    }
    // The walker starts at x = 10, well outside the volume, which spans x from -1 to 1. The money
    // is set before the move because the sum held on entry decides between countdown and red ring.
    Actor* Arrive(const std::string& name, ActorController controller, int money) {
        Actor* actor = Walker(name, ActorType::INMATE, controller, {10, 0.25f, 0});
        actor->money = money;
        MoveTo(actor, {0, 0.25f, 0});
        return actor;
    }
    void Leave(Actor* actor) { MoveTo(actor, {10, 0.25f, 0}); }

    Escape* exit = nullptr;
};

TEST_F(EscapeTest, TheMainPlayerWithThePriceCountsDownAndWithLessGetsTheRedRing) {
    struct Case {
        const char* name;
        int money;
        bool countdown;
    };
    const Case cases[] = {{"exactly the price", 100, true}, {"one less", 99, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record is static and outlives a case, so it is cleared for the flag below to come
        // from this arrival.
        UserData::EOGinfo = {};
        Actor* player = Arrive("player", ActorController::MAIN_PLAYER, c.money);
        EXPECT_TRUE(UserData::EOGinfo.wentToRescueZone);
        EXPECT_EQ(exit->mainPlayerExtractRoutine.IsRunning(), c.countdown);
        EXPECT_EQ(exit->fill.Get()->color(), c.countdown ? exit->goodColor : exit->badColor);
        // Short of the price the red ring is full; with it the countdown has just begun, its
        // ring full and emptying as the fixed steps run.
        EXPECT_NEAR(exit->fill.Get()->fillAmount(), 1.0f, 0.05f);
        // The exit is shared by the cases, so the player leaves and is destroyed before the next
        // one arrives.
        Leave(player);
        Engine::Object::Destroy(player->gameObject());
        Step();
    }
}

TEST_F(EscapeTest, LeavingResetsTheCountdownAndComingBackRestartsItFromTheFullDelay) {
    Actor* player = Arrive("player", ActorController::MAIN_PLAYER, 100);
    AdvanceBy(1.5f, 0.02f);
    // 1.5 of the 2 seconds have run, which leaves 0.5 on the text.
    EXPECT_EQ(exit->text.Get()->text(), "0.5s");
    Leave(player);
    EXPECT_FALSE(exit->mainPlayerExtractRoutine.IsRunning());
    EXPECT_FLOAT_EQ(exit->fill.Get()->fillAmount(), 0);
    // With nobody counting down, the text goes back to showing the price.
    EXPECT_EQ(exit->text.Get()->text(), "100");
    MoveTo(player, {0, 0.25f, 0});
    // The two stays add up to 3 seconds, so a countdown that resumed at 0.5 left would have ended
    // the match by now.
    AdvanceBy(1.5f, 0.02f);
    EXPECT_EQ(Game::GameManager::GameState(), GAMESTATES::GAMEPLAY) << "the delay began again";
}

TEST_F(EscapeTest, TheCountdownEndsTheMatchWithTheResultOfWhatThePlayerIsThen) {
    struct Case {
        const char* name;
        GAMESTATES state;
        bool becomesCop;
        GAMESTATES_INFO result;  // NONE: no end
    };
    const Case cases[] = {
        {"an inmate wins", GAMESTATES::GAMEPLAY, false, GAMESTATES_INFO::VICTORY},
        {"a cop by then wins as a cop", GAMESTATES::GAMEPLAY, true, GAMESTATES_INFO::COP_VICTORY},
        {"outside gameplay the record is kept and the state stays", GAMESTATES::INTRO, false, GAMESTATES_INFO::NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have ended the match, so the state is set afresh before the player
        // arrives.
        Game::GameManager::SetGameState(c.state, GAMESTATES_INFO::NONE);
        UserData::EOGinfo = {};
        // NONE survives only if no GAME_OVER is announced, which is what the last case expects.
        GAMESTATES_INFO seen = GAMESTATES_INFO::NONE;
        const auto watch = Game::GameManager::onGameStateChanged().Add([&seen](GAMESTATES s, GAMESTATES_INFO info) {
            if (s == GAMESTATES::GAME_OVER) seen = info;
        });
        Actor* player = Arrive("player", ActorController::MAIN_PLAYER, 130);
        player->tokens = 2;
        // The type changes after the countdown has begun for an inmate, so the result has to
        // depend on what he is when it runs out.
        if (c.becomesCop) player->type = ActorType::COP;
        AdvanceBy(2.1f, 0.02f);
        // The listener writes to a local of this loop pass, so it is removed before that local
        // goes out of scope.
        Game::GameManager::onGameStateChanged().Remove(watch);
        EXPECT_EQ(seen, c.result);
        EXPECT_FALSE(exit->mainPlayerExtractRoutine.IsRunning());
        if (c.result == GAMESTATES_INFO::NONE) {
            EXPECT_EQ(Game::GameManager::GameState(), c.state);
            // The record holds what is left after the price, 130 - 100 = 30, while the player's
            // own money stays at 130.
            EXPECT_EQ(UserData::EOGinfo.moneyAfterEscape, 30);
            EXPECT_EQ(UserData::EOGinfo.collectedToken_Big, 2);
            EXPECT_EQ(player->money, 130) << "his money is not spent";
        }
        Engine::Object::Destroy(player->gameObject());
        Step();
    }
}

TEST_F(EscapeTest, OtherActorsWithThePriceLeaveAfterTheDelayUnlessTheyStepOut) {
    struct Case {
        const char* name;
        ActorType type;
        ActorController controller;
        int money;
        bool stepsOutEarly;
        bool twoColliders;
        bool departs;
    };
    const Case cases[] = {
        {"a bot with the price departs", ActorType::INMATE, ActorController::AI, 100, false, false, true},
        {"a bot short of the price stays", ActorType::INMATE, ActorController::AI, 99, false, false, false},
        {"a bot stepping out in time stays", ActorType::INMATE, ActorController::AI, 100, true, false, false},
        {"a second collider entering keeps the one departure", ActorType::COP, ActorController::AI, 100, false, true, true},
        {"a cop main player leaving cancels his departure", ActorType::COP, ActorController::MAIN_PLAYER, 100, true, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Actor* actor = Walker("actor", c.type, c.controller, {10, 0.25f, 0});
        actor->type = c.type;
        actor->money = c.money;
        // The second box is added while the actor is still outside, so both colliders enter with
        // the same move.
        if (c.twoColliders) actor->gameObject()->AddComponent<Engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
        MoveTo(actor, {0, 0.25f, 0});
        EXPECT_LE(exit->extractIDs.size(), 1u) << "one departure per actor";
        EXPECT_EQ(exit->PendingDeparture(actor) != nullptr, c.money >= 100);
        // The cop main player also takes the delayed departure, so even for him the countdown
        // routine stays idle.
        EXPECT_FALSE(exit->mainPlayerExtractRoutine.IsRunning()) << "no countdown but the main inmate's";
        AdvanceBy(1, 0.02f);
        // Half of the delay has passed, so the departure is still pending and can be cancelled.
        if (c.stepsOutEarly) Leave(actor);
        // The actor may be destroyed during the wait. The handle then yields null, so it is tested
        // before the raw pointer is used.
        const Engine::Handle<Actor> handle(actor);
        AdvanceBy(1.2f, 0.02f);
        EXPECT_EQ(handle.Get() == nullptr || !actor->alive(), c.departs);
        EXPECT_EQ(exit->PendingDeparture(handle.Get()), nullptr) << "no entry left once run or cancelled";
        EXPECT_TRUE(exit->extractIDs.empty());
        if (handle.Get() != nullptr) Engine::Object::Destroy(actor->gameObject());
        Step();
    }
}

}  // namespace
