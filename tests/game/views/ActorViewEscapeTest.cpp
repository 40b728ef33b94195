// The actor view's pickup, money, win and call-for-help handlers on a headless match: the
// statistics and the local display's counts, the ammunition panel's opening and its timer,
// the first-time flow's arrow, the money count and the helicopter call of the goldEscape
// mode, the two escape presentations and the cops' banner.

#include <gtest/gtest.h>

#include <string>

#include "framework/app/AppVersion.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManagerLockstep.h"
#include "game/flow/assets/TimersDataAsset.h"
#include "game/common/Options.h"
#include "game/progression/UserData.h"
#include "game/views/ExitInfo.h"
#include "game/views/ViewFrame.h"
#include "platform/engine/Quaternion.h"
#include "platform/sim_engine/EntityLink.h"
#include "sim/systems/data/ExitData.h"
#include "sim/systems/data/PickupData.h"
#include "sim/systems/data/RoomData.h"
#include "tests/game/views/ActorViewFixture.h"
#include "tests/game/views/GameLevelFixture.h"

namespace {

using Game::ActorView;
using Game::GAMEPLAY_STATES;
using Game::UserData;

// Raises the simulation's pickup, money, win and cop-help events by hand and reads back what the
// actor views, the display and the end-of-game statistics made of them. SetUp places the level,
// its price and its escape panel before the match starts, because the views read the level when
// they start. The tests then edit an actor's fields and raise an event through the static helpers.
// The options, the environment and UserData::EOGinfo outlive a test, so TearDown puts them back.
// The second fixture plays a real level, where the pickup comes from the simulation itself.
constexpr double EscapeTestTick = 1.0 / 60;

// Money is fixed-point with 16 fractional bits, so 30 becomes the raw value 1966080. Widening to
// 64 bits comes before the shift, because in 32 bits a whole amount of 32768 or more would
// overflow.
Lockstep::FP EscapeTestMoney(int32_t whole) { return Lockstep::FP::FromRaw(static_cast<int64_t>(whole) << 16); }

// The engine objects are held as raw pointers that are good for one test: the base fixture resets
// the engine runtime in both its SetUp and its TearDown.
class ActorViewEscapeTest : public ViewsTesting::ActorViewTest {
protected:
    void SetUp() override {
        ActorViewTest::SetUp();
        // The statistics are static, so counts left by an earlier test would otherwise add to this
        // one's.
        UserData::EOGinfo = {};
        // The level with its first exit's price, the loot box the tutorial points at, and its
        // escape panel with the helicopter, the ladder and the helicopter camera.
        level = Engine::GameObject::Create("Level")->AddComponent<Game::LevelManagerLockstep>();
        exitData.moneyNeeded = Price;
        // The level keeps the address of a fixture member. This holds because the base TearDown
        // drops the match and resets the runtime before the fixture itself is destroyed.
        level->exits = {&exitData};
        lootBox = Engine::GameObject::Create("FirstLootBox");
        level->firstLootBoxToCatch = Engine::Handle<Engine::GameObject>(lootBox);
        panel = Engine::GameObject::Create("ExitInfo");
        exit = panel->AddComponent<Game::ExitInfo>();
        chopper = Engine::GameObject::Create("Chopper");
        // Placed away from the origin on purpose: a winner attached to the helicopter without
        // keeping his world position would visibly jump.
        chopper->transform()->SetPosition({20, 10, 5});
        exit->chopper = Engine::Handle<Engine::GameObject>(chopper);
        ladder = Engine::GameObject::Create("Ladder");
        // The height of 3 tells the ladder's own position from the spot on the ground below it,
        // which is where the winner walks.
        ladder->transform()->SetPosition({8, 3, -4});
        // Hidden at first, so that a test can see whether the win handler showed it.
        ladder->SetActive(false);
        exit->exitLadders = {Engine::Handle<Engine::GameObject>(ladder)};
        level->exitInfo = Engine::Handle<Engine::GameObject>(panel);
        // Has to follow the level's set-up: the local view chooses its arrow's target from the
        // level as it starts.
        Start();
        local = Local();
        remote = Remote();
        // A fatal failure here makes the test framework skip the test body, so the tests use both
        // pointers without checking them again.
        ASSERT_NE(local, nullptr);
        ASSERT_NE(remote, nullptr);
        // Fixes the local actor's side whatever the seed dealt. The remote one needs no such line,
        // since Remote() returns inmates only.
        local->Actor()->Fields.actorType = Match::ACTOR_TYPE::INMATE;
    }
    void TearDown() override {
        UserData::EOGinfo = {};
        // These switches live in singletons and statics that the base TearDown does not reset;
        // left on, they would leak into the next test.
        Game::Options::Instance()->simulationCheats.goldEscape = false;
        Game::Options::Instance()->forceFTUE = false;
        Framework::AppVersion::SetEnvironment(Framework::AppVersion::ProductionEnvironment);
        ActorViewTest::TearDown();
    }

    static Match::EntityRef Ref(ActorView* view) { return view->Actor()->EntityRef(); }
    // Raises the event alone. No pickup entity stands behind it and the actor's fields stay as
    // they are, so a test that expects pack or ammunition counts sets them first.
    static void Pickup(ActorView* picker, const Match::PickupData* data) {
        Match::EventOnPickupCollected e;
        e._picker = Ref(picker);
        e._pickup = data;
        Match::EventOnPickupCollected::OnRaised.Invoke(e);
    }
    // The total is written to the actor before the event goes out, because the event carries the
    // change alone. After a change of -4 from 30, a handler finds -4 in the event and 26 on the
    // actor.
    static void Money(ActorView* view, int32_t total, int32_t change) {
        view->Actor()->Properties.moneyCollected = EscapeTestMoney(total);
        Match::EventOnActorMoneyChanged e;
        e._actor = Ref(view);
        e._addedOrRemoved = EscapeTestMoney(change);
        Match::EventOnActorMoneyChanged::OnRaised.Invoke(e);
    }
    // The event names the actor and nothing more; whether he got out is read from isEscaped, which
    // the test sets beforehand.
    static void Win(ActorView* view) {
        Match::EventOnActorWin e;
        e._actor = Ref(view);
        Match::EventOnActorWin::OnRaised.Invoke(e);
    }
    // Callers keep the result in a local variable, since the pickup event holds its address and
    // not a copy.
    static Match::PickupData Kind(Match::PICKUP_TYPES type) {
        Match::PickupData data;
        data.type = type;
        return data;
    }
    // The bottom right actions stand for the whole in-game display: the tests take them as shown
    // or hidden together with it.
    bool ShowsGameHUD() const { return display->bottomRightActions->activeSelf(); }

    static constexpr int32_t Price = 50;
    Match::ExitData exitData;
    Game::LevelManagerLockstep* level = nullptr;
    Engine::GameObject* lootBox = nullptr;
    Engine::GameObject* panel = nullptr;
    Game::ExitInfo* exit = nullptr;
    Engine::GameObject* chopper = nullptr;
    Engine::GameObject* ladder = nullptr;
    // Looked up once the match has run, so both are views of actors that are live at that tick.
    ActorView* local = nullptr;
    ActorView* remote = nullptr;
};

// ---- Pickups ----

TEST_F(ActorViewEscapeTest, ALocalPickupCountsItsKindAndShowsThePackCountsAndARemoteOneNothing) {
    Match::Actor* me = local->Actor();
    // Two different numbers, so that heal and shield labels filled the wrong way round would fail.
    me->Fields.lifePackNumber = 2;
    me->Fields.shieldPackNumber = 1;
    // The three numbers are the statistics expected after one local pickup of that kind. Money,
    // tokens and ameliorators leave all three at zero.
    struct Case {
        Match::PICKUP_TYPES type;
        int32_t lootBoxes, weapons, ammunition;
    } cases[] = {
        {Match::PICKUP_TYPES::LOOTBOX, 1, 0, 0}, {Match::PICKUP_TYPES::WEAPON, 0, 1, 0},
        {Match::PICKUP_TYPES::AMMUNITION, 0, 0, 1}, {Match::PICKUP_TYPES::MONEY, 0, 0, 0},
        {Match::PICKUP_TYPES::TOKEN, 0, 0, 0},       {Match::PICKUP_TYPES::AMELIORATOR, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const Match::PickupData data = Kind(c.type);
        // Cleared for each kind, so the expected values are 0 or 1 and not running sums.
        UserData::EOGinfo = {};
        // The remote pickup goes first, while the counters are still zero; had it counted, the sum
        // below would be 1 for the first three kinds.
        Pickup(remote, &data);
        EXPECT_EQ(UserData::EOGinfo.lootBoxesOpened + UserData::EOGinfo.weaponsPicked + UserData::EOGinfo.ammunitionCollected, 0);
        Pickup(local, &data);
        EXPECT_EQ(UserData::EOGinfo.lootBoxesOpened, c.lootBoxes);
        EXPECT_EQ(UserData::EOGinfo.weaponsPicked, c.weapons);
        EXPECT_EQ(UserData::EOGinfo.ammunitionCollected, c.ammunition);
    }
    // The heal pack picked while a shield pack is held: both counts show.
    EXPECT_EQ(display->healButton->numberText->text(), "2");
    EXPECT_EQ(display->shieldButton->numberText->text(), "1");
}

TEST_F(ActorViewEscapeTest, TheFirstAmmunitionPickupOpensThePanelAndASecondOnlyRestartsItsTimer) {
    const Match::PickupData ammo = Kind(Match::PICKUP_TYPES::AMMUNITION);
    Match::Actor* me = local->Actor();
    // Different amounts for the two kinds show that slot 0 of the panel is the light ammunition
    // and slot 2 the heavy one.
    me->Ammunition.light = 7;
    me->Ammunition.heavy = 3;
    ASSERT_FALSE(display->ammoPanelIsOpened);
    Pickup(local, &ammo);
    EXPECT_TRUE(display->ammoPanelIsOpened);
    EXPECT_EQ(display->ammunitions[0]->amount->text(), "7");
    EXPECT_EQ(display->ammunitions[2]->amount->text(), "3");
    // The slide reaches the open placement well within the open time.
    const float open = display->openTimeAmmoPanel;
    // The steps up to the second pickup take at most 60 + 30 frames, which is 1.5 seconds. With a
    // shorter open time the panel could close by itself before that pickup.
    ASSERT_GT(open, 1.5f);
    // Waits for the slide to land exactly on its end value, for 60 frames at most; the assertion
    // after the loop tells landing from running out of frames.
    int frames = 0;
    while (display->ammoPanel->offsetMin().x != display->openAmmoPanelAnchors.x && frames++ < 60) Frames(1, EscapeTestTick);
    ASSERT_EQ(display->ammoPanel->offsetMin().x, display->openAmmoPanelAnchors.x);
    Frames(30, EscapeTestTick);
    // Thirty frames are half a second, so the timer must have lost more than 0.4 by now. Without
    // this the restart checked below could pass on a timer that had not moved.
    ASSERT_LT(display->_currentAmmoPanelTimer, open - 0.4f);

    Pickup(local, &ammo);
    // Compared before another frame runs, while the restarted timer still holds its full value.
    EXPECT_FLOAT_EQ(display->_currentAmmoPanelTimer, open);
    // Two frames are enough for a restarted slide to move the panel off its open placement.
    Frames(2, EscapeTestTick);
    EXPECT_TRUE(display->ammoPanelIsOpened);
    EXPECT_EQ(display->ammoPanel->offsetMin().x, display->openAmmoPanelAnchors.x) << "no second slide";
}

TEST_F(ActorViewEscapeTest, InTheFirstTimeFlowAnyPickupSendsTheArrowFromTheFirstLootBoxToTheEscapePanel) {
    // The match already started in SetUp, before the first-time flow was switched on, so the
    // arrow's state and target come from the cases and not from the view's start.
    Framework::AppVersion::SetEnvironment("DEV");
    Game::Options::Instance()->forceFTUE = true;
    // Money adds to none of the three pickup counters, which shows that the arrow's rule does not
    // depend on them.
    const Match::PickupData money = Kind(Match::PICKUP_TYPES::MONEY);
    // Two conditions must hold together: the arrow is on, and it points at the first loot box. The
    // second and third cases each break one of them. The ladder serves merely as some other
    // object.
    struct Case {
        const char* name;
        bool arrowOn;
        Engine::GameObject* target;
        bool retargeted;
    } cases[] = {
        {"arrow on the first loot box", true, lootBox, true},
        {"arrow off", false, lootBox, false},
        {"arrow on something else", true, ladder, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        local->arrowChopper->SetActive(c.arrowOn);
        local->FTUEArrowTarget = Engine::Handle<Engine::GameObject>(c.target);
        Pickup(local, &money);
        EXPECT_EQ(local->FTUEArrowTarget.Get(), c.retargeted ? panel : c.target);
        // Sending the arrow on also hides it, so it stays on only where it was on and kept its
        // target, as in the third case.
        EXPECT_EQ(local->arrowChopper->activeSelf(), c.arrowOn && !c.retargeted);
    }
    // Outside the first-time flow the arrow stays.
    Game::Options::Instance()->forceFTUE = false;
    // The same state that moved the arrow in the first case, so the switch alone makes the
    // difference.
    local->arrowChopper->SetActive(true);
    local->FTUEArrowTarget = Engine::Handle<Engine::GameObject>(lootBox);
    Pickup(local, &money);
    EXPECT_EQ(local->FTUEArrowTarget.Get(), lootBox);
    EXPECT_TRUE(local->arrowChopper->activeSelf());
}

// ---- Money ----

TEST_F(ActorViewEscapeTest, TheLocalMoneyShowsAndEveryChangeCountsTheNegativeOnesToo) {
    // The count scrambles to its value within a third of a second.
    const auto shown = [&] {
        // Thirty frames are half a second, which leaves the count time to settle before the label
        // is read.
        Frames(30, EscapeTestTick);
        return display->coinsText->text();
    };
    Money(local, 30, 30);
    EXPECT_EQ(shown(), "30");
    Money(local, 26, -4);
    EXPECT_EQ(shown(), "26");
    // 30 and then -4 leave 26; a statistic that added gains alone would still say 30.
    EXPECT_EQ(UserData::EOGinfo.totalMoney, 26);
    // A remote actor's money is not the local player's.
    Money(remote, 90, 90);
    // The remote actor holds 90, so a handler without the local test would change the label or the
    // statistic from 26.
    EXPECT_EQ(shown(), "26");
    EXPECT_EQ(UserData::EOGinfo.totalMoney, 26);
}

TEST_F(ActorViewEscapeTest, WithGoldEscapeThePriceReachedDuringCollectCallsTheHelicopterFromAnyActorsView) {
    // The price of 50 is inclusive: 50 and 55 call the helicopter, 49 does not. The last two cases
    // reach the price but lack the COLLECT phase or the goldEscape switch.
    struct Case {
        const char* name;
        bool gold;
        GAMEPLAY_STATES phase;
        int32_t money;
        bool remoteView;
        GAMEPLAY_STATES after;
    } cases[] = {
        {"local, price reached", true, GAMEPLAY_STATES::COLLECT, Price, false, GAMEPLAY_STATES::CHOPPER_CALLED},
        {"remote, price passed", true, GAMEPLAY_STATES::COLLECT, Price + 5, true, GAMEPLAY_STATES::CHOPPER_CALLED},
        {"below the price", true, GAMEPLAY_STATES::COLLECT, Price - 1, false, GAMEPLAY_STATES::COLLECT},
        {"another phase", true, GAMEPLAY_STATES::UNLOCK_ESCAPE, Price, true, GAMEPLAY_STATES::UNLOCK_ESCAPE},
        {"without goldEscape", false, GAMEPLAY_STATES::COLLECT, Price, false, GAMEPLAY_STATES::COLLECT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game::Options::Instance()->simulationCheats.goldEscape = c.gold;
        // Set anew for each case, because a successful one leaves the state at CHOPPER_CALLED.
        Game::GameManager::SetGameplayState(c.phase);
        // The change is 1 in every case, so the result can depend on the actor's total alone.
        Money(c.remoteView ? remote : local, c.money, 1);
        EXPECT_EQ(Game::GameManager::GameplayState(), c.after);
    }
}

TEST_F(ActorViewEscapeTest, TheMoneyHandlerGivesTheHelicopterArrowToALocalInmateWhoReachesThePriceWithGoldEscape) {
    struct Case {
        const char* name;
        bool gold;
        int32_t money;
        bool arrow;
    } cases[] = {
        {"price reached", true, Price, true},
        {"below the price", true, Price - 1, false},
        {"without goldEscape", false, Price, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game::Options::Instance()->simulationCheats.goldEscape = c.gold;
        // Cleared before each case, since the first one leaves the local arrow on.
        local->arrowChopper->SetActive(false);
        remote->arrowChopper->SetActive(false);
        Money(local, c.money, 1);
        // The remote actor is an inmate too and gets the same money, so only the missing local
        // view keeps his arrow off.
        Money(remote, c.money, 1);
        EXPECT_EQ(local->arrowChopper->activeSelf(), c.arrow);
        EXPECT_FALSE(remote->arrowChopper->activeSelf()) << "only the local view";
    }
}

// ---- Win ----

TEST_F(ActorViewEscapeTest, AWinOfACopOrOfAnInmateNotEscapedChangesNothing) {
    // Each case fails one of the two conditions: the cop has the escape flag but the wrong side,
    // the inmate has the right side but no flag.
    struct Case {
        const char* name;
        Match::ACTOR_TYPE type;
        bool escaped;
    } cases[] = {{"cop", Match::ACTOR_TYPE::COP, true}, {"inmate still inside", Match::ACTOR_TYPE::INMATE, false}};
    // One view goes through all four combinations without a new set-up, which works because none
    // of them may change it.
    for (const bool gold : {false, true}) {
        Game::Options::Instance()->simulationCheats.goldEscape = gold;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (gold ? ", goldEscape" : ""));
            local->Actor()->Fields.actorType = c.type;
            local->Actor()->Fields.isEscaped = c.escaped;
            Win(local);
            EXPECT_FALSE(local->win);
            EXPECT_TRUE(local->gameObject()->activeSelf());
            EXPECT_NE(local->gameObject()->GetComponent<Lockstep::EntityLink>(), nullptr);
            EXPECT_TRUE(ShowsGameHUD());
            EXPECT_FALSE(ladder->activeSelf());
        }
    }
}

TEST_F(ActorViewEscapeTest, WithoutGoldEscapeTheWinnerRidesTheHelicopterDancingAndGoesAfterTheEscapeTime) {
    local->Actor()->Fields.isEscaped = true;
    // Switched on first, so that finding it off after the win proves the handler hid it.
    local->arrowChopper->SetActive(true);
    const Engine::Vector3 where = local->transform()->position();
    // Trigger counts run on from the start of the match, so the dance is measured as a difference.
    const int dances = local->animator->TriggerCount("Dance");
    Win(local);
    EXPECT_TRUE(local->win);
    EXPECT_FALSE(ShowsGameHUD());
    EXPECT_TRUE(local->lifebar->transform()->parent()->gameObject()->activeSelf());
    // The life bar turns into a name plate: its parent and the text with the nickname show, while
    // the bar's image is hidden.
    EXPECT_EQ(local->lifebar->text->text(), local->nickname);
    EXPECT_TRUE(local->lifebar->text->gameObject()->activeSelf());
    EXPECT_FALSE(local->lifebar->barImage->gameObject()->activeSelf());
    EXPECT_FALSE(local->arrowChopper->activeSelf());
    EXPECT_EQ(local->transform()->parent(), chopper->transform());
    // The parent changes but the world position stays. Keeping the local position instead would
    // shift him by the helicopter's (20, 10, 5).
    EXPECT_LT(Engine::Vector3::Distance(local->transform()->position(), where), 1e-4f);
    EXPECT_FALSE(local->weaponContainer->activeSelf());
    EXPECT_EQ(local->animator->TriggerCount("Dance"), dances + 1);

    // The entity link goes at the end of the frame. The view moves with the helicopter, and
    // goes once the escape animation's time has passed.
    Frames(1, EscapeTestTick);
    EXPECT_EQ(local->gameObject()->GetComponent<Lockstep::EntityLink>(), nullptr);
    chopper->transform()->SetPosition(chopper->transform()->position() + Engine::Vector3{0, 5, 0});
    // Raising the helicopter by 5 raises the winner by the same amount, which holds only while he
    // hangs under it.
    EXPECT_LT(Engine::Vector3::Distance(local->transform()->position(), where + Engine::Vector3{0, 5, 0}), 1e-4f);
    const float seconds = Game::TimersDataAsset::Instance()->animationEscapeDurationNoGold;
    // Stops just short of the end, then steps past it. With a duration of 5 seconds, for example,
    // 48 steps of 0.1 reach about 4.8 seconds, where he still shows, and 3 more reach about 5.1.
    Frames(static_cast<int>(seconds * 10) - 2, 0.1);
    EXPECT_TRUE(local->gameObject()->activeSelf());
    Frames(3, 0.1);
    EXPECT_FALSE(local->gameObject()->activeSelf());
}

TEST_F(ActorViewEscapeTest, ARemoteWinnerWithoutGoldEscapeKeepsTheLocalDisplay) {
    remote->Actor()->Fields.isEscaped = true;
    Win(remote);
    EXPECT_TRUE(remote->win);
    // Leaving the in-game display belongs to the local winner alone; the ride under the helicopter
    // is shown for a remote one too.
    EXPECT_TRUE(ShowsGameHUD());
    EXPECT_EQ(remote->transform()->parent(), chopper->transform());
}

TEST_F(ActorViewEscapeTest, WithGoldEscapeTheWinnerHeadsForTheLadderTurnedTowardHimAndWalksThere) {
    Game::Options::Instance()->simulationCheats.goldEscape = true;
    local->Actor()->Fields.isEscaped = true;
    // The same x as the ladder, so the walk runs along z alone, from 6 down to -4, and one
    // coordinate is enough to follow it.
    local->transform()->SetPosition({8, 0, 6});
    Win(local);
    EXPECT_TRUE(local->win);
    EXPECT_EQ(local->_escapeTarget.Get(), ladder);
    EXPECT_TRUE(ladder->activeSelf());
    // The target takes the ladder's x and z but height 0 instead of the ladder's 3, so the winner
    // stays on the ground.
    EXPECT_EQ(local->_escapeTargetPos, (Engine::Vector3{8, 0, -4}));
    EXPECT_FALSE(ShowsGameHUD());
    EXPECT_EQ(local->transform()->parent(), nullptr) << "not the helicopter's";
    // The ladder looks toward the view, then turns a quarter round about the world's up axis.
    const Engine::Vector3 toView = (Engine::Vector3{8, 0, 6} - Engine::Vector3{8, 3, -4}).normalized();
    // The view lies at (0, -3, 10) from the ladder, or about (0, -0.29, 0.96) at unit length. A
    // quarter turn about the up axis makes that about (0.96, -0.29, 0); the downward tilt remains.
    const Engine::Vector3 turned = Engine::Quaternion::AngleAxis(90, {0, 1, 0}) * toView;
    EXPECT_LT(Engine::Vector3::Distance(ladder->transform()->forward(), turned), 0.02f);

    // The entity link goes at the end of the frame; the walk toward the ladder runs in the
    // following frames.
    Frames(10, EscapeTestTick);
    EXPECT_EQ(local->gameObject()->GetComponent<Lockstep::EntityLink>(), nullptr);
    // He began at z = 6, so he must have covered more than 0.1 toward the ladder within these ten
    // frames.
    EXPECT_LT(local->transform()->position().z, 5.9f);
    const float seconds = Game::TimersDataAsset::Instance()->animationEscapeDuration;
    // This mode has a duration of its own, separate from the one without gold. Two extra steps of
    // 0.1 carry the clock past its end.
    Frames(static_cast<int>(seconds * 10) + 2, 0.1);
    EXPECT_FALSE(local->gameObject()->activeSelf());
}

// ---- Cops' call for help ----

TEST_F(ActorViewEscapeTest, TheLocalCopsCallForHelpNamesTheRoomOnABanner) {
    Match::RoomData room;
    room.roomName = "Laundry";
    // The event is raised for both views, and a single banner is expected, so the remote one must
    // have added nothing.
    for (ActorView* view : {remote, local}) {
        Match::EventOnCopGetHelp e;
        e._actor = Ref(view);
        e._room = &room;
        Match::EventOnCopGetHelp::OnRaised.Invoke(e);
    }
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0], "Inmate spotted in Laundry");
}

}  // namespace

// ---- The first-time match on the game's level ----

namespace {

// Turns the first-time flow on before the base fixture sets up, so that what is built there and
// the match started later both see it. TearDown reverses both switches for the tests that follow.
class FirstLootBoxLevelTest : public ViewsTesting::GameLevelTest {
protected:
    void SetUp() override {
        Framework::AppVersion::SetEnvironment("DEV");  // the first-time flow follows the switch
        Game::Options::Instance()->forceFTUE = true;
        GameLevelTest::SetUp();
    }
    void TearDown() override {
        Game::Options::Instance()->forceFTUE = false;
        Framework::AppVersion::SetEnvironment(Framework::AppVersion::ProductionEnvironment);
        GameLevelTest::TearDown();
    }
};

}  // namespace

// The level marks the loot box of the map's first loot-box point; in the first-time match the
// local inmate's helicopter arrow shows and turns to it, and the first pickup the player takes
// (here a weapon) sends the arrow on to the escape panel and hides it.
TEST_F(FirstLootBoxLevelTest, TheArrowPointsAtTheMapsFirstLootBoxUntilThePlayerPicksSomethingUp) {
    ASSERT_NE(level, nullptr);
    Engine::GameObject* box = level->firstLootBoxToCatch.Get();
    ASSERT_NE(box, nullptr);
    const auto* map = db->Find<Match::ZudiduMapData>("Map");
    ASSERT_FALSE(map->lootboxesSpawnPointsData.positions.empty());
    const Lockstep::FPVector2 point = map->lootboxesSpawnPointsData.positions.front().Position;
    // ViewGround turns the simulation's 2D point into a view position; the box must stand exactly
    // there.
    EXPECT_EQ(box->transform()->position(), Game::ViewGround(point));

    StartMatch();
    bool lying = false;
    // Goes through every pickup slot up to the capacity, used or not, so a slot counts only if its
    // entity is active and its data exists. Positions are fixed-point and can be compared exactly.
    for (int32_t i = 0; i < Match::KindTraits<Match::Pickup>::Capacity; ++i) {
        const Match::Pickup* pickup = Frame().Entities()->Pickup(i);
        const Match::PickupData* data = pickup->Fields.pickupData(Frame());
        lying |= pickup->_entity.Has(Match::EntityFlags::Active) && data != nullptr &&
                 data->type == Match::PICKUP_TYPES::LOOTBOX && pickup->Transform2D.Position == point;
    }
    EXPECT_TRUE(lying) << "the simulation put no loot box at the map's first point";
    ActorView* local = Local();
    ASSERT_NE(local, nullptr);
    ASSERT_EQ(local->Actor()->Fields.actorType, Match::ACTOR_TYPE::INMATE);
    EXPECT_EQ(local->FTUEArrowTarget.Get(), box);
    ASSERT_TRUE(local->arrowChopper->activeSelf());
    // Held still, the arrow turns to look along the way from the box to the player.
    Frames(60, 1.0 / ViewsTesting::ViewedMatch::TicksPerSecond);
    Engine::Vector3 way = local->transform()->position() - box->transform()->position();
    // The height is dropped because the arrow is expected to stay level, however high the player
    // or the box stands.
    way.y = 0;
    EXPECT_LT(Engine::Vector3::Distance(local->arrowChopper->transform()->forward(), way.normalized()), 0.02f);

    // The script walks the player to the exit; here it stands on a lying weapon instead, as a
    // player who goes for it, until the weapon is picked up.
    const Match::EntityRef me = local->Actor()->EntityRef();
    Match::EntityRef weapon = Match::EntityRef::None;
    // Ends at the first active weapon; if there is none, the reference stays None and the
    // assertion below reports it.
    for (int32_t i = 0; i < Match::KindTraits<Match::Pickup>::Capacity && weapon == Match::EntityRef::None; ++i) {
        const Match::Pickup* pickup = Frame().Entities()->Pickup(i);
        const Match::PickupData* data = pickup->Fields.pickupData(Frame());
        if (pickup->_entity.Has(Match::EntityFlags::Active) && data != nullptr && data->type == Match::PICKUP_TYPES::WEAPON)
            weapon = pickup->EntityRef();
    }
    ASSERT_NE(weapon, Match::EntityRef::None);
    bool picked = false;
    // Pickups by the other actors raise the same event, so just the one by this player counts. The
    // handler holds references to local variables and has to be removed before they go out of
    // scope.
    const auto key = Match::EventOnPickupCollected::OnRaised.Add([&](Match::EventOnPickupCollected& e) { picked |= e.picker() == me; });
    Play(60 * 30, [&] {
        // Both entities are looked up again at each call instead of keeping pointers. Once the
        // weapon is gone the lookup can give null, and the player is then left where he stands.
        const Match::Pickup* lying = Frame().GetPickup(Match::EntityRefPickup(weapon));
        if (Match::Actor* actor = Frame().GetActor(Match::EntityRefActor(me)); actor != nullptr && lying != nullptr)
            actor->Transform2D.Position = lying->Transform2D.Position;
        return picked;
    });
    // Removed before the assertion below, which would leave the test early on a failure and keep a
    // handler with dangling references.
    Match::EventOnPickupCollected::OnRaised.Remove(key);
    ASSERT_TRUE(picked) << "the player picked nothing up";
    EXPECT_EQ(local->FTUEArrowTarget.Get(), level->exitInfo.Get());
    // Two empty handles would also be equal in the check above, so the target is checked for null
    // as well.
    EXPECT_NE(local->FTUEArrowTarget.Get(), nullptr);
    EXPECT_FALSE(local->arrowChopper->activeSelf());
}
