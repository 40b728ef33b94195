// The scripted humans: nothing for a slot without a live actor; an inmate walks the mesh
// towards its goal and faces its way; a cop goes for the nearest inmate; fire only at an
// enemy close by.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/sim/InputFlags.h"
#include "platform/sim/PlayerPayload.h"
#include "sim/scripted/FrameReader.h"
#include "sim/scripted/ScriptedHumans.h"
#include "tests/apps/match/DefaultMatchData.h"

namespace MatchApp {
namespace {

using Lockstep::FP;
using Lockstep::FPVector2;
using namespace Lockstep::Literals;
using Testing::DefaultMatchData;
using Testing::FirstFrame;
using Testing::ShortMatch;
using Match::FrameReader;
using Match::ScriptedHumans;

// A match of three bots and the human of slot 0, after the tick that brought the human in.
class ScriptedHumansTest : public ::testing::Test {
protected:
    // The tick has to run before the lookup, since the player's actor does not exist until then.
    // The tests dereference the pointer without asking again, which is why a null one fails the
    // setup.
    void SetUp() override {
        const std::vector<uint8_t> payload =
            Lockstep::PlayerPayload::Make(Match::RuntimePlayer::ToByteArray(HumanRecord(0)), 1);
        first.Step(Match::Input{}, &payload);
        human = FrameReader(*first.frame).ActorOfPlayer(0);
        ASSERT_NE(human, nullptr);
    }
    // The reference leads into the live frame, so a test that writes through it changes what the
    // script sees at its next poll.
    Match::Actor& Bot(int32_t slot) { return *first.frame->Entities()->Actor(slot); }

    FirstFrame first{ShortMatch(4, 1, 4, 1)};
    ScriptedHumans script{DefaultMatchData().Map().BotNavMesh()};
    // Read-only: tests that alter this actor go through the frame with its EntityIndex. It is read
    // again after further steps to see where the actor has moved.
    const Match::Actor* human = nullptr;
};

TEST_F(ScriptedHumansTest, ASlotWithoutALiveActorSendsTheEmptyInput) {
    // Polled before any SetFrame, the script must still answer, with an empty input marked
    // Repeatable.
    EXPECT_EQ(script.PollInput(0), std::make_pair(Match::Input{}, Lockstep::InputFlags::Repeatable));
    script.SetFrame(first.frame);
    EXPECT_EQ(script.PollInput(1).first, Match::Input{});
    first.frame->Entities()->Actor(human->EntityIndex())->Fields.alive = false;
    EXPECT_EQ(script.PollInput(0).first, Match::Input{});
}

TEST_F(ScriptedHumansTest, AnInmateWalksTowardsItsGoal) {
    const std::optional<FPVector2> goal = ScriptedHumans::GoalFor(FrameReader(*first.frame), *human);
    ASSERT_TRUE(goal);
    const FP before = FPVector2::Distance(human->Transform2D.Position, *goal);
    // The last check asks for more than 1 unit of progress, so the walk must start with clearly
    // more than that ahead of it.
    ASSERT_GT(before, 2_FP);

    script.SetFrame(first.frame);
    const Match::Input input = script.PollInput(0).first;
    const FP length = input.movement.Magnitude();
    // Full speed is a vector of length 1; the margin of 0.01 leaves room for fixed-point rounding.
    EXPECT_GT(length, 0.99_FP);
    EXPECT_LT(length, 1.01_FP);
    EXPECT_GE(input.rotation, -FP::One);
    EXPECT_LE(input.rotation, FP::One);

    first.Step(input);
    // With the step above, this makes 120 ticks. The script gets the new frame before each poll so
    // that it steers from the actor's current position.
    for (int32_t tick = 0; tick < 119; ++tick) {
        script.SetFrame(first.frame);
        first.Step(script.PollInput(0).first);
    }
    // Measured against the goal taken at the start, not one worked out anew.
    EXPECT_LT(FPVector2::Distance(human->Transform2D.Position, *goal), before - 1_FP);
}

TEST_F(ScriptedHumansTest, ACopGoesForTheNearestInmateInPlay) {
    Match::Actor& self = *first.frame->Entities()->Actor(human->EntityIndex());
    self.Fields.actorType = Match::ACTOR_TYPE::COP;
    const FPVector2 at = self.Transform2D.Position;
    // The bots stand 3, 5 and about 1.4 units away. The closest has escaped and is passed over, so
    // the goal is the one at 3, and once that one is dead, the one at 5.
    Bot(0).Transform2D.Position = at + FPVector2(3_FP, 0_FP);
    Bot(1).Transform2D.Position = at + FPVector2(0_FP, 5_FP);
    Bot(2).Transform2D.Position = at + FPVector2(1_FP, 1_FP);
    Bot(2).Fields.isEscaped = true;
    EXPECT_EQ(ScriptedHumans::GoalFor(FrameReader(*first.frame), self), Bot(0).Transform2D.Position);
    Bot(0).Fields.alive = false;
    EXPECT_EQ(ScriptedHumans::GoalFor(FrameReader(*first.frame), self), Bot(1).Transform2D.Position);
}

TEST_F(ScriptedHumansTest, FireIsHeldOnlyWhileAnEnemyIsCloseBy) {
    script.SetFrame(first.frame);
    const FPVector2 at = human->Transform2D.Position;
    for (int32_t slot = 0; slot < 3; ++slot) {
        Bot(slot).Transform2D.Position = at + FPVector2(2_FP, 0_FP);
    }
    // Fellow inmates close by: no fire.
    EXPECT_FALSE(script.PollInput(0).first.fire.IsDown());
    // Turning one neighbour into a cop, with no one moved, is enough to start the fire. SetFrame
    // is not called again, because the script reads the same frame that is edited here.
    Bot(0).Fields.actorType = Match::ACTOR_TYPE::COP;
    EXPECT_TRUE(script.PollInput(0).first.fire.IsDown());
    // At 2 units the cop was fired at and at 4.5 he is not, so the limit lies somewhere between.
    Bot(0).Transform2D.Position = at + FPVector2(4.5_FP, 0_FP);
    EXPECT_FALSE(script.PollInput(0).first.fire.IsDown());
}

}  // namespace
}  // namespace MatchApp
