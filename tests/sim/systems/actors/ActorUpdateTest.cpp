/*
 * Drives the per-tick actor update by setting player 0's input, running ticks and reading the
 * results from the actor, the globals, the events and the recorder. The areas covered are healing
 * and shield packs, invincibility, rolling, speed, pushes, UI commands, visibility and the clocks
 * of bots and cops. Input stays as set until a test changes it, so a button counts as held over
 * several ticks. Timers are compared exactly in fixed point, which makes the number of ticks in
 * each test significant.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/sim/systems/actors/ActorFixture.h"

namespace Match {
namespace {

using Lockstep::Button;
using Testing::ActorFixture;

// One human (player 0) standing at his spawn point, no longer invincible.
class ActorUpdate : public ActorFixture {
protected:
    // The order matters: the match must be started before the human can join, and invincibility is
    // cleared after the join because spawning switches it on for 3 seconds.
    void SetUp() override {
        ActorFixture::SetUp();
        RuntimeConfig config;
        config.cheats.noReload = true;  // a developer match: the UI may end it
        Start(config);
        human = Join(0);
        human->Fields.invincible = false;
        human->Fields.invincibleTimer = FP::Zero;
    }
    // Returns a reference into the fixture's inputs, so assigning to a field presses or releases
    // that button for the ticks that follow.
    Input& In() { return inputs[0]; }
    // The mover holds the velocity at the desired one when it was going faster: primed so,
    // KCC.velocity after a tick is exactly the motion the update asked for.
    void PrimeMover(Actor* actor) { actor->KCC.velocity = {100_FP, FP::Zero}; }

    Actor* human = nullptr;
};

TEST_F(ActorUpdate, AHealInProgressIsCancelledByFiringAndCostsNothing) {
    human->Stats.HP = 50_FP;
    human->Fields.lifePackNumber = 1;
    In().heal = Button::FromBool(true);
    Tick();
    EXPECT_TRUE(human->Fields.isUsingAmeliorator);
    EXPECT_FALSE(human->Fields.canUseAmeliorator);
    EXPECT_EQ(human->Fields.currentAmelioratorData(*frame), db.Find<PickupData>("HPPickup"));
    EXPECT_EQ(EventsOf<EventOnActorUsedAmeliorator>().size(), 1u);

    // Heal is released in the same step as fire is pressed, so the tick sees the shot without a
    // new request to heal.
    In().heal = Button::FromBool(false);
    In().fire = Button::FromBool(true);
    Tick();
    EXPECT_FALSE(human->Fields.isUsingAmeliorator);
    EXPECT_TRUE(human->Fields.canUseAmeliorator);
    EXPECT_EQ(EventsOf<EventOnActorCanceledAmeliorator>().size(), 1u);
    // A heal takes three ticks to run down and a fourth to complete, so after ten more ticks one
    // that was still running would have changed both HP and the pack count.
    Ticks(10);
    EXPECT_EQ(human->Stats.HP, 50_FP);
    EXPECT_EQ(human->Fields.lifePackNumber, 1);
}

TEST_F(ActorUpdate, HealAndShieldPressedTogetherStartTheShield) {
    human->Stats.HP = 50_FP;
    human->Fields.lifePackNumber = 1;
    human->Fields.shieldPackNumber = 1;
    In().heal = Button::FromBool(true);
    In().shield = Button::FromBool(true);
    Tick();
    EXPECT_EQ(human->Fields.currentAmelioratorData(*frame), db.Find<PickupData>("ShieldPickup"));
    // With the first tick this makes four: three for the timer and one to complete. Both buttons
    // stay down throughout, yet the life pack is neither used nor started on the completing tick.
    Ticks(3);
    EXPECT_FALSE(human->Fields.isUsingAmeliorator);
    EXPECT_EQ(human->Stats.Shield, 30_FP);
    EXPECT_EQ(human->Stats.HP, 50_FP);
    EXPECT_EQ(human->Fields.shieldPackNumber, 0);
    EXPECT_EQ(human->Fields.lifePackNumber, 1);
}

TEST_F(ActorUpdate, APackCompletesOnTheTickAfterItsTimerReachesZeroAndLifeStopsAtBaseHP) {
    // The heal lasts exactly three ticks (raw 3276 = 3 x 1092).
    human->Stats.HP = 90_FP;
    // The pack gives 30, so 90 would become 120; the result has to stop at 100.
    human->Fields.lifePackNumber = 1;
    In().heal = Button::FromBool(true);
    Ticks(3);
    // The timer is at zero here but the pack is still in use. Completion is noticed only by the
    // next tick, which finds the timer already there.
    EXPECT_EQ(human->Fields.currentAmelioratorTimer, FP::Zero);
    EXPECT_TRUE(human->Fields.isUsingAmeliorator);
    EXPECT_EQ(human->Stats.HP, 90_FP);
    Tick();
    EXPECT_FALSE(human->Fields.isUsingAmeliorator);
    EXPECT_TRUE(human->Fields.canUseAmeliorator);
    EXPECT_EQ(human->Stats.HP, 100_FP);
    EXPECT_EQ(human->Fields.lifePackNumber, 0);
    EXPECT_EQ(EventsOf<EventOnActorAmeliorated>().size(), 1u);
}

TEST_F(ActorUpdate, ABotsCompletedPackTellsItsBrain) {
    Actor* bot = AddBot();
    bot->Stats.HP = 10_FP;
    bot->Fields.lifePackNumber = 1;
    // Puts the bot straight into the last stage of a heal, with the timer at zero, so a single
    // tick completes it: 10 + 30 = 40.
    bot->Fields.isUsingAmeliorator = true;
    bot->Fields.currentAmelioratorTimer = FP::Zero;
    bot->Fields.currentAmelioratorData(db.Find<PickupData>("HPPickup"));
    Tick();
    EXPECT_EQ(bot->Stats.HP, 40_FP);
    // The state change shows that the completed pack also reached the bot's state machine.
    EXPECT_EQ(BotState(bot), "Healed");
}

TEST_F(ActorUpdate, InvincibilityEndsOnTheTickItsTimerIsFoundAtZero) {
    human->Fields.invincible = true;
    // With exactly one tick left, the first tick brings the timer to zero and the second finds it
    // there and ends the protection.
    human->Fields.invincibleTimer = frame->DeltaTime();
    Tick();
    EXPECT_TRUE(human->Fields.invincible);
    EXPECT_EQ(human->Fields.invincibleTimer, FP::Zero);
    Tick();
    EXPECT_FALSE(human->Fields.invincible);
}

TEST_F(ActorUpdate, ARollWithoutMovementGoesAlongTheFacing) {
    const FPVector2 start = human->Transform2D.Position;
    In().roll = Button::FromBool(true);
    // No movement is set, so the direction of the roll can only come from the actor's rotation.
    Tick();
    EXPECT_TRUE(human->Fields.isRolling);
    EXPECT_FALSE(human->Fields.canRoll);
    EXPECT_EQ(EventsOf<EventOnActorRoll>().size(), 1u);
    // Rotation 0 faces +Y.
    EXPECT_EQ(human->Transform2D.Position.X, start.X);
    EXPECT_GT(human->Transform2D.Position.Y, start.Y);

    // Held, the button starts no second roll; the roll ends after 0.5 s and may start again
    // 1 s after it began.
    Ticks(30);
    EXPECT_FALSE(human->Fields.isRolling);
    EXPECT_FALSE(human->Fields.canRoll);
    // At raw 1092 a tick, the 31 ticks run so far come to 33852, just past half a second (32768).
    // Thirty more make 66612, just past a full second (65536).
    Ticks(30);
    EXPECT_TRUE(human->Fields.canRoll);
    // EventsOf no longer returns the first tick's event, so zero means that the held button
    // started nothing new, even once canRoll was true again.
    EXPECT_EQ(EventsOf<EventOnActorRoll>().size(), 0u);
}

// The expected value is a velocity and not a distance, so the length of a tick doesn't enter into
// it.
struct SpeedCase {
    const char* name;
    bool running;
    const char* weapon;  // in hand and shooting
    bool hidden;
    FP expected;         // X of the motion, walking (1, 0) at speed 5
};

class ActorUpdateSpeed : public ActorUpdate, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(ActorUpdateSpeed, RunningTriplesAndARangedShotOrAHidingPlaceHalveTheVelocity) {
    const SpeedCase c = GetParam();
    // The weapon is marked as shooting in every case, the Tonfa included, so the cases separate
    // the type of weapon from the act of shooting.
    Weapon* weapon = Arm(human, c.weapon, 1);
    weapon->Fields.isShooting = true;
    if (c.hidden) {
        // A reference to a live destructible is enough to make the actor count as hidden.
        human->Fields.hiddingPlace = frame->CreateDynamicDestructible()->EntityRef();
    }
    In().movement = {FP::One, FP::Zero};
    In().running = Button::FromBool(c.running);
    PrimeMover(human);
    Tick();
    EXPECT_EQ(human->KCC.velocity, (FPVector2{c.expected, FP::Zero}));
}

// The factors multiply: running gives 5 x 3 = 15, a ranged shot halves that to 7.5 and a hiding
// place halves it again to 3.75. Shooting with the Tonfa costs no speed.
INSTANTIATE_TEST_SUITE_P(Cases, ActorUpdateSpeed,
                         ::testing::Values(SpeedCase{"Walking", false, "Tonfa", false, 5_FP},
                                           SpeedCase{"Running", true, "Tonfa", false, 15_FP},
                                           SpeedCase{"RangedShot", false, "Revolver", false, 2.5_FP},
                                           SpeedCase{"Hidden", false, "Tonfa", true, 2.5_FP},
                                           SpeedCase{"RunningRangedShotHidden", true, "Revolver", true, 3.75_FP}),
                         [](const auto& info) { return std::string(info.param.name); });

// velocity is the push as it is now and initial is what it began with; their ratio decides whether
// a blocking push still overrides walking.
struct PushCase {
    const char* name;
    FPVector2 velocity;
    FPVector2 initial;
    bool block;
    FPVector2 motion;  // walking (1, 0) at speed 5
    bool decays;
};

class ActorUpdatePush : public ActorUpdate, public ::testing::WithParamInterface<PushCase> {};

TEST_P(ActorUpdatePush, AStrongBlockingPushCarriesTheActorAloneAndEveryRealPushDecays) {
    const PushCase c = GetParam();
    human->Pushable.velocity = c.velocity;
    human->Pushable.initialVelocity = c.initial;
    human->Pushable.blockMovement = c.block;
    In().movement = {FP::One, FP::Zero};
    PrimeMover(human);
    Tick();
    EXPECT_EQ(human->KCC.velocity, c.motion);
    // Drag 3 of the inmate data.
    const FPVector2 expected = c.decays ? c.velocity * (FP::One - frame->DeltaTime() * 3_FP) : c.velocity;
    // Compared exactly, so the expected value has to be computed with the same fixed-point steps
    // as the update. A push too weak to count isn't reduced either.
    EXPECT_EQ(human->Pushable.velocity, expected);
}

// A blocking push of 6 that began at 6 is above half its start, so it replaces walking and the
// motion is 6. At 2 it is below 3 and walking returns: 5 + 2 = 7. Without blocking both always add
// up: 5 + 6 = 11. A push of 0.1 is ignored, which leaves the plain 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActorUpdatePush,
    ::testing::Values(PushCase{"TooWeak", {0.1_FP, FP::Zero}, {6_FP, FP::Zero}, true, {5_FP, FP::Zero}, false},
                      PushCase{"AboveHalfItsStart", {6_FP, FP::Zero}, {6_FP, FP::Zero}, true, {6_FP, FP::Zero}, true},
                      PushCase{"Released", {2_FP, FP::Zero}, {6_FP, FP::Zero}, true, {7_FP, FP::Zero}, true},
                      PushCase{"NotBlocking", {6_FP, FP::Zero}, {6_FP, FP::Zero}, false, {11_FP, FP::Zero}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActorUpdate, UiCommandsSwitchWeaponsOrEndTheMatchAndReviveChangesNothing) {
    // This command must cause neither a weapon switch nor the end of the match.
    In().ui = UI_INPUTS::REZ_COP;
    Tick();
    EXPECT_TRUE(recorder->Switches.empty());
    EXPECT_TRUE(recorder->GlobalGameOvers.empty());

    // Each inventory command selects the slot with the same number.
    for (UI_INPUTS command : {UI_INPUTS::INVENTORY_0, UI_INPUTS::INVENTORY_1, UI_INPUTS::INVENTORY_2}) {
        In().ui = command;
        Tick();
    }
    EXPECT_EQ(recorder->Switches, (std::vector<std::pair<EntityRef, int32_t>>{
                                      {human->EntityRef(), 0}, {human->EntityRef(), 1}, {human->EntityRef(), 2}}));

    // GAME_OVER_2 is sent last because it is the one that sets actorEscaped to 3; the check for 0
    // before it covers the other two. Only GAME_OVER_1 reports true.
    In().ui = UI_INPUTS::GAME_OVER_1;
    Tick();
    In().ui = UI_INPUTS::GAME_OVER_3;
    Tick();
    EXPECT_EQ(frame->Global()->actorEscaped, 0);
    In().ui = UI_INPUTS::GAME_OVER_2;
    Tick();
    EXPECT_EQ(frame->Global()->actorEscaped, 3);
    EXPECT_EQ(recorder->GlobalGameOvers, (std::vector<bool>{true, false, false}));
}

// visibleInBush is a remaining time: while it is above zero, the bush doesn't hide the actor.
struct VisibilityCase {
    const char* name;
    bool hidden;
    bool moving;
    bool inBush;
    FP visibleInBush;
    FP expected;
};

class ActorUpdateVisibility : public ActorUpdate, public ::testing::WithParamInterface<VisibilityCase> {};

TEST_P(ActorUpdateVisibility, TheVisibilityDistanceFollowsWhereTheActorIs) {
    const VisibilityCase c = GetParam();
    if (c.hidden) {
        human->Fields.hiddingPlace = frame->CreateDynamicDestructible()->EntityRef();
    }
    human->Fields.hideInBush = c.inBush;
    human->Fields.visibleInBush = c.visibleInBush;
    In().movement = c.moving ? FPVector2{FP::One, FP::Zero} : FPVector2::Zero;
    Tick();
    EXPECT_EQ(human->Fields.visibilityDistance, c.expected);
}

// A hiding place takes precedence over a bush: still in both gives 4, not the 3 of a bush alone.
// Moving while hidden lowers the distance to 2.5, and a bush with visible time left counts as open
// ground, 12.
INSTANTIATE_TEST_SUITE_P(Cases, ActorUpdateVisibility,
                         ::testing::Values(VisibilityCase{"HiddenStillInBush", true, false, true, FP::Zero, 4_FP},
                                           VisibilityCase{"HiddenMoving", true, true, false, FP::Zero, 2.5_FP},
                                           VisibilityCase{"StillInBush", false, false, true, FP::Zero, 3_FP},
                                           VisibilityCase{"VisibleInBush", false, false, true, FP::One, 12_FP},
                                           VisibilityCase{"MovingInTheOpen", false, true, false, FP::Zero, 12_FP}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActorUpdate, TurningWalkingAndTheBotsInputAreTheUpdatesOwn) {
    In().rotation = FP::One;
    In().movement = {FP::One, FP::Zero};
    Actor* bot = AddBot();
    // Every field is set to something other than its default, so the checks after the tick show
    // which ones were cleared.
    bot->InputComponent.movement = {FP::One, FP::One};
    bot->InputComponent.fire = true;
    bot->InputComponent.running = true;
    bot->InputComponent.interactObject = human->EntityRef();
    Tick();
    const FP dt = frame->DeltaTime();
    // Turning runs at 2 per second for a full input of 1.
    EXPECT_EQ(human->Transform2D.Rotation, (FP::One * 2_FP) * dt);
    // The walked distance grows by the input's length times the tick, so the walking speed of 5
    // isn't part of it.
    EXPECT_EQ(human->Properties.distanceWalked, dt);
    // A bot's intentions last one tick (its brain writes them again); running is kept.
    EXPECT_EQ(bot->InputComponent.movement, FPVector2::Zero);
    EXPECT_FALSE(bot->InputComponent.fire);
    EXPECT_TRUE(bot->InputComponent.running);
    EXPECT_EQ(bot->InputComponent.interactObject, EntityRef::None);
    // The bot was given a movement too, but its walked distance doesn't count.
    EXPECT_EQ(bot->Properties.distanceWalked, FP::Zero);
}

TEST_F(ActorUpdate, DeadActorsKeepTheirClocksAndEscapedOnesAreSkipped) {
    Actor* cop = AddBot({}, "copAIData", ACTOR_TYPE::COP);
    cop->Fields.alive = false;
    cop->Fields.visibleInBush = FP::One;
    Actor* escaped = AddBot({}, "copAIData", ACTOR_TYPE::COP);
    escaped->Fields.isEscaped = true;
    Tick();
    // Being dead doesn't stop the cop's play time or the countdown of his visible time. The
    // escaped cop gains nothing, and neither does the human, who is an inmate.
    EXPECT_EQ(cop->Properties.copPlayTime, frame->DeltaTime());
    EXPECT_EQ(cop->Fields.visibleInBush, FP::One - frame->DeltaTime());
    EXPECT_EQ(escaped->Properties.copPlayTime, FP::Zero);
    EXPECT_EQ(human->Properties.copPlayTime, FP::Zero);
}

}  // namespace
}  // namespace Match
