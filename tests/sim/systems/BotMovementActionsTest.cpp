/*
 * Runs one movement action at a time on a bot and checks what it leaves behind: the nav mesh
 * agent's target, the interact request and the bot's keys. The keys are the memory between runs,
 * holding the wander destination, the actor, pickup or room to reach, and the re-path counter. A
 * test therefore sets keys and positions, calls Run, and reads the same state again; each Run
 * counts as one tick of frame->DeltaTime(). Distance and time limits are tried exactly at the
 * limit and then just past it.
 */
#include <gtest/gtest.h>

#include "platform/sim/RNGSession.h"
#include "sim/systems/bots/MovementActions.h"
#include "tests/sim/systems/BotFixture.h"

namespace Match {
namespace {

using namespace Lockstep::Literals;

class BotMovement : public Testing::BotFixture {};

// Stopping does not clear the agent's target: the agent keeps one, on the bot's own position, so
// code that reads HasTarget still sees true on a stopped bot.
TEST_F(BotMovement, StopMovementTargetsTheBotsOwnPosition) {
    Actor* bot = AddActor({5_FP, 6_FP});
    Run(StopMovementAction{}, bot);
    EXPECT_TRUE(bot->NavMeshAgent.HasTarget);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(bot->NavMeshAgent.Target, (FPVector2{5_FP, 6_FP}));
    EXPECT_EQ(frame->FindNavMesh(bot->NavMeshAgent.Mesh)->MeshName(), "Map");
}

TEST_F(BotMovement, WanderPicksADestinationWhenItHasNoneOrHasArrived) {
    WanderAction wander;
    wander.wanderDistance = {3_FP, 6_FP};
    Actor* bot = AddActor({10_FP, 10_FP});
    // Zero stands for "no destination", which is what makes the first run pick one.
    ASSERT_EQ(KeyVector(bot, BotBehaviour::WanderPositionKey), FPVector2::Zero);
    Run(wander, bot);
    const FPVector2 first = KeyVector(bot, BotBehaviour::WanderPositionKey);
    EXPECT_NE(first, FPVector2::Zero);
    EXPECT_EQ(bot->NavMeshAgent.Target, first);
    const FP distance = FPVector2::Distance(first, bot->Transform2D.Position);
    // A destination must be more than 1 away, whatever the configured range; the range's lower end
    // of 3 is not checked here, only its upper end of 6.
    EXPECT_GT(distance, 1_FP);
    EXPECT_LE(distance, 6_FP);

    bot->Transform2D.Position = first + FPVector2{0.49_FP, 0_FP};  // within 0.5 of it
    Run(wander, bot);
    EXPECT_NE(KeyVector(bot, BotBehaviour::WanderPositionKey), first);
}

// Writing Zero is enough to forget, because the next wander takes that value as having no
// destination.
TEST_F(BotMovement, ResetWanderForgetsTheDestination) {
    Actor* bot = AddActor({10_FP, 10_FP});
    SetKey(bot, BotBehaviour::WanderPositionKey, FPVector2{3_FP, 3_FP});
    Run(ResetWanderAction{}, bot);
    EXPECT_EQ(KeyVector(bot, BotBehaviour::WanderPositionKey), FPVector2::Zero);
}

TEST_F(BotMovement, AWanderingBotStandingStillForMoreThanHalfASecondGivesUp) {
    WanderAction wander;
    wander.wanderDistance = {3_FP, 6_FP};
    Actor* bot = AddActor({10_FP, 10_FP});
    const FPVector2 destination{15_FP, 10_FP};
    SetKey(bot, BotBehaviour::WanderPositionKey, destination);
    // With the previous position already equal to the present one, the very first run counts as a
    // tick without movement.
    bot->Fields.previousPosition = bot->Transform2D.Position;
    int32_t still = 0;
    // Runs for as long as the time after the next run is still within StuckTime, so the loop ends
    // on the last tick that is allowed. With ticks of 0.125 s and a limit of 0.5 s it would run
    // four times, and the fifth run below would be the one that gives up.
    while ((frame->DeltaTime() * (still + 1)) <= WanderAction::StuckTime) {
        Run(wander, bot);
        ++still;
    }
    EXPECT_EQ(KeyVector(bot, BotBehaviour::WanderPositionKey), destination);
    Run(wander, bot);  // now more than 0.5 s without moving
    // Giving up moves the destination onto the bot instead of clearing it. The next wander then
    // finds the bot arrived and picks a new point, and the timer starts again from zero.
    EXPECT_EQ(KeyVector(bot, BotBehaviour::WanderPositionKey), bot->Transform2D.Position);
    EXPECT_EQ(bot->Fields.timeWithoutMovement, FP::Zero);
}

TEST_F(BotMovement, AWanderingBotThatMovesEvenSlightlyKeepsItsDestination) {
    WanderAction wander;
    wander.wanderDistance = {3_FP, 6_FP};
    Actor* bot = AddActor({10_FP, 10_FP});
    const FPVector2 destination{15_FP, 10_FP};
    SetKey(bot, BotBehaviour::WanderPositionKey, destination);
    bot->Fields.previousPosition = bot->Transform2D.Position;
    for (int32_t tick = 0; tick < 120; ++tick) {
        // Moves on ticks 0, 10, 20 and so on, twelve times in all, each by the smallest step FP
        // can hold. There is no threshold for movement, and the total stays far too small to reach
        // the destination 5 away.
        if (tick % 10 == 0) {
            bot->Transform2D.Position.X += FP::Epsilon;
        }
        Run(wander, bot);
    }
    EXPECT_EQ(KeyVector(bot, BotBehaviour::WanderPositionKey), destination);
}

TEST_F(BotMovement, AFailedWanderSetsNothingAndTakesNineDraws) {
    WanderAction wander;
    wander.wanderDistance = {0.1_FP, 0.5_FP};  // never more than 1 away
    Actor* bot = AddActor({10_FP, 10_FP});
    // A copy of the session taken before the run, so it can be advanced by hand beside the frame's
    // own.
    Lockstep::RNGSession expected = *frame->RNG();
    // Three attempts, each drawing two direction components and then a distance. Equal states at
    // the end show that the action drew as often; a different number of draws would shift the
    // random numbers that the rest of the match gets.
    for (int32_t draw = 0; draw < 3; ++draw) {
        expected.Next(-FP::One, FP::One);
        expected.Next(-FP::One, FP::One);
        expected.Next(0.1_FP, 0.5_FP);
    }
    Run(wander, bot);
    EXPECT_EQ(frame->RNG()->State(), expected.State());
    EXPECT_EQ(KeyVector(bot, BotBehaviour::WanderPositionKey), FPVector2::Zero);
    EXPECT_FALSE(bot->NavMeshAgent.HasTarget);
}

TEST_F(BotMovement, WanderPointsOffTheMeshAreSnappedOntoIt) {
    WanderAction wander;
    wander.wanderDistance = {40_FP, 41_FP};  // always beyond the mesh
    Actor* bot = AddActor({15_FP, 10_FP});
    Run(wander, bot);
    const FPVector2 destination = KeyVector(bot, BotBehaviour::WanderPositionKey);
    // Checked first because Zero would mean that no point was chosen, and the mesh check would
    // then say nothing about snapping.
    ASSERT_NE(destination, FPVector2::Zero);
    EXPECT_TRUE(BotBehaviour::IsOnMesh(*frame, destination));
}

TEST_F(BotMovement, GoToTargetKeepsATargetAtItsLimitAndDropsOneJustBeyond) {
    GoToTargetAction chase;
    chase.navMeshReset = 0.5_FP;
    chase.targetDistanceMax = 6_FP;
    Actor* bot = AddActor({5_FP, 5_FP});
    Actor* target = AddActor({11_FP, 5_FP});
    SetKey(bot, BotBehaviour::ActorTargetKey, target->EntityRef());
    // The target is 11 - 5 = 6 away, exactly targetDistanceMax, and is kept: the limit is
    // inclusive.
    Run(chase, bot);  // the initial counter is above the period: re-path at once
    EXPECT_EQ(Key(bot, BotBehaviour::ActorTargetKey), target->EntityRef());
    EXPECT_EQ(bot->NavMeshAgent.Target, target->Transform2D.Position);
    EXPECT_EQ(KeyFP(bot, BotBehaviour::NavMeshTimeCounterKey), FP::Zero);

    target->Transform2D.Position.X += FP::Epsilon;
    Run(chase, bot);
    EXPECT_EQ(Key(bot, BotBehaviour::ActorTargetKey), EntityRef::None);
    // The drop comes before any counting; otherwise the counter would now hold one DeltaTime.
    EXPECT_EQ(KeyFP(bot, BotBehaviour::NavMeshTimeCounterKey), FP::Zero);  // untouched
}

// The counter must be strictly above the period. The first run finds 0.5, which is not more than
// 0.5, and only adds a tick; the second finds 0.5 plus a tick, sets the path and goes back to
// zero.
TEST_F(BotMovement, TheRepathCounterAtExactlyThePeriodWaitsOneMoreTick) {
    GoToTargetAction chase;
    chase.navMeshReset = 0.5_FP;
    chase.targetDistanceMax = 10_FP;
    Actor* bot = AddActor({5_FP, 5_FP});
    Actor* target = AddActor({8_FP, 5_FP});
    SetKey(bot, BotBehaviour::ActorTargetKey, target->EntityRef());
    SetKey(bot, BotBehaviour::NavMeshTimeCounterKey, 0.5_FP);
    Run(chase, bot);
    EXPECT_FALSE(bot->NavMeshAgent.HasTarget);
    EXPECT_EQ(KeyFP(bot, BotBehaviour::NavMeshTimeCounterKey), 0.5_FP + frame->DeltaTime());
    Run(chase, bot);
    EXPECT_TRUE(bot->NavMeshAgent.HasTarget);
    EXPECT_EQ(KeyFP(bot, BotBehaviour::NavMeshTimeCounterKey), FP::Zero);
}

TEST_F(BotMovement, GoToPickUpWalksToThePickupAndAsksToOpenAClosedLootBoxBesideIt) {
    GoToPickUpAction go;
    go.navMeshReset = 0.3_FP;
    Actor* bot = AddActor({5_FP, 5_FP});
    Run(go, bot);  // no pickup: nothing, counter unwritten
    EXPECT_FALSE(bot->NavMeshAgent.HasTarget);
    // 10 is the counter's initial value, well above the period, so the first run that does have a
    // pickup sets its path without waiting.
    EXPECT_EQ(KeyFP(bot, BotBehaviour::NavMeshTimeCounterKey), 10_FP);

    Pickup* box = AddPickup("LootBoxPickup", {5.6_FP, 5_FP}, Testing::CellRoom);
    SetKey(bot, BotBehaviour::PickupTargetKey, box->EntityRef());
    Run(go, bot);
    EXPECT_EQ(bot->NavMeshAgent.Target, box->Transform2D.Position);
    // The box is 0.6 away, near enough for the same run both to set the path and to ask for the
    // opening.
    EXPECT_EQ(bot->InputComponent.interactObject, box->EntityRef());
    EXPECT_EQ(KeyFP(bot, BotBehaviour::NavMeshTimeCounterKey), FP::Zero);
}

TEST_F(BotMovement, GoToPickUpLeavesALootBoxBeingOpenedAloneWithoutCounting) {
    GoToPickUpAction go;
    go.navMeshReset = 0.3_FP;
    Actor* bot = AddActor({5_FP, 5_FP});
    Pickup* box = AddPickup("LootBoxPickup", {5.6_FP, 5_FP}, Testing::CellRoom);
    box->Fields.isOpening = true;
    SetKey(bot, BotBehaviour::PickupTargetKey, box->EntityRef());
    Run(go, bot);
    EXPECT_FALSE(bot->NavMeshAgent.HasTarget);
    EXPECT_EQ(bot->InputComponent.interactObject, EntityRef::None);
    // The action returns before it touches the counter, which would otherwise be 10 plus a tick or
    // zero.
    EXPECT_EQ(KeyFP(bot, BotBehaviour::NavMeshTimeCounterKey), 10_FP);
}

TEST_F(BotMovement, GoToRoomWalksToTheRoomsCentre) {
    GoToRoomAction go;
    go.navMeshReset = 1_FP;
    Actor* bot = AddActor({5_FP, 5_FP});
    Run(go, bot);
    EXPECT_FALSE(bot->NavMeshAgent.HasTarget);
    SetKey(bot, BotBehaviour::RoomTargetKey, RoomOf(Testing::YardRoom)->EntityRef());
    Run(go, bot);
    EXPECT_EQ(bot->NavMeshAgent.Target, (FPVector2{30_FP, 10_FP}));
}

// The flight point is the bot's position plus the vector from threat to bot times
// _lookAheadDistance, which is a factor and not a length. Here that vector is (-2, 0), so factor 2
// gives (10 - 4, 10) = (6, 10).
TEST_F(BotMovement, FleeRunsToThePointAsFarBeyondTheBotTimesTheFactor) {
    struct Case {
        FP factor;
        FPVector2 expected;
    };
    // The threat 2 east of the bot at (10, 10).
    const Case cases[] = {{1_FP, {8_FP, 10_FP}}, {2_FP, {6_FP, 10_FP}}, {0.5_FP, {9_FP, 10_FP}}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.factor.ToString());
        // A new match for each case, so no actor or counter of the previous case plays a part.
        StartMatch({});
        FleeAction flee;
        flee._distanceToFleeMax = 8_FP;
        flee._navMeshReset = 0.5_FP;
        flee._lookAheadDistance = test.factor;
        Actor* bot = AddActor({10_FP, 10_FP});
        Actor* threat = AddActor({12_FP, 10_FP});
        SetKey(bot, BotBehaviour::ActorTargetKey, threat->EntityRef());
        Run(flee, bot);
        EXPECT_EQ(bot->NavMeshAgent.Target, test.expected);
        EXPECT_EQ(KeyFP(bot, BotBehaviour::NavMeshTimeCounterKey), FP::Zero);
        // The counter is now zero and below the period, so this run only counts one tick.
        Run(flee, bot);
        EXPECT_EQ(KeyFP(bot, BotBehaviour::NavMeshTimeCounterKey), frame->DeltaTime());
    }
}

TEST_F(BotMovement, FleeSnapsAPointBehindTheMeshsEdgeOntoTheMesh) {
    FleeAction flee;
    flee._distanceToFleeMax = 8_FP;
    flee._navMeshReset = 0.5_FP;
    flee._lookAheadDistance = 1_FP;
    Actor* bot = AddActor({2_FP, 10_FP});
    Actor* threat = AddActor({7_FP, 10_FP});  // the point would be (-3, 10)
    SetKey(bot, BotBehaviour::ActorTargetKey, threat->EntityRef());
    Run(flee, bot);
    EXPECT_TRUE(BotBehaviour::IsOnMesh(*frame, bot->NavMeshAgent.Target));
    // Snapping must not turn the flight around: the point still lies west of the bot, away from
    // the threat.
    EXPECT_LT(bot->NavMeshAgent.Target.X, 2_FP);
}

TEST_F(BotMovement, FleeDropsAThreatThatIsFarEnoughOrGone) {
    FleeAction flee;
    flee._distanceToFleeMax = 8_FP;
    flee._navMeshReset = 0.5_FP;
    flee._lookAheadDistance = 1_FP;
    Actor* bot = AddActor({5_FP, 10_FP});
    Actor* threat = AddActor({13_FP, 10_FP});
    SetKey(bot, BotBehaviour::ActorTargetKey, threat->EntityRef());
    threat->Fields.alive = false;  // a dead threat is still fled from
    // The threat is 13 - 5 = 8 away, exactly the limit, so distance does not drop it either.
    Run(flee, bot);
    EXPECT_EQ(Key(bot, BotBehaviour::ActorTargetKey), threat->EntityRef());
    threat->Transform2D.Position.X += FP::Epsilon;
    Run(flee, bot);
    EXPECT_EQ(Key(bot, BotBehaviour::ActorTargetKey), EntityRef::None);
    // The run before cleared the key, so it is set again to test the destroyed threat on its own.
    SetKey(bot, BotBehaviour::ActorTargetKey, threat->EntityRef());
    frame->DestroyActor(threat);
    Run(flee, bot);
    EXPECT_EQ(Key(bot, BotBehaviour::ActorTargetKey), EntityRef::None);
}

}  // namespace
}  // namespace Match
