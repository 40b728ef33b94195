// The loading indicator's endless half turns, paused and resumed.

#include "framework/ui/animation/LoadingIndicator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace {

using Framework::UI::LoadingIndicator;

// Drives one indicator on its own object with a manual clock, in frames of half a second. Each
// frame is a quarter of the two-second half turn, so a running indicator turns 45 degrees per
// frame.
class LoadingIndicatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        clock = std::make_shared<Engine::ManualClock>();
        Engine::Runtime::SetClock(clock);
        object = Engine::GameObject::Create("spinner");
        indicator = object->AddComponent<LoadingIndicator>();
    }
    void TearDown() override { Engine::Runtime::Reset(); }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            clock->Advance(0.5);
            Engine::Runtime::RunFrame();
        }
    }
    // How far the object is turned about z from its start, 0 to 180 degrees either way.
    float Turned() const {
        // The angle is read as 0 to 360, so a turn the other way shows as, say, 315; taking 360
        // off gives -45 and the result is 45. The tests therefore do not depend on the direction
        // of the turn.
        const float z = object->transform()->localEulerAngles().z;
        return std::fabs(z > 180 ? z - 360 : z);
    }

    std::shared_ptr<Engine::ManualClock> clock;
    Engine::GameObject* object = nullptr;
    LoadingIndicator* indicator = nullptr;
};

TEST_F(LoadingIndicatorTest, HalfTurnsOverTwoSecondsAgainAndAgainFromTheStart) {
    indicator->StartRotate();
    const Tween::SequencePtr sequence = indicator->rotatingSequence();
    ASSERT_NE(sequence, nullptr);
    // The target is the game object, which is what lets a kill by that object find the sequence.
    EXPECT_EQ(sequence->Target(), object);
    EXPECT_EQ(sequence->Loops(), Tween::Tweener::EndlessLoops);
    Steps(1);  // 0.5 s of 2
    EXPECT_NEAR(Turned(), 45, 0.01f);
    Steps(2);
    EXPECT_NEAR(Turned(), 135, 0.01f);
    // 2.5 s in all. Had the second loop gone on from 180 degrees, the object would stand at 225,
    // which Turned reports as 135.
    Steps(2);  // 0.5 s into the second loop: again from the start
    EXPECT_NEAR(Turned(), 45, 0.01f);
    EXPECT_GE(sequence->CompletedLoops(), 1);
    indicator->StartRotate();  // running: the same sequence
    EXPECT_EQ(indicator->rotatingSequence(), sequence);
}

TEST_F(LoadingIndicatorTest, StartingAfterAStopGoesOnWhereItStopped) {
    indicator->StartRotate();
    Steps(2);
    indicator->StopRotate();
    EXPECT_NEAR(Turned(), 90, 0.01f);
    Steps(4);
    EXPECT_NEAR(Turned(), 90, 0.01f);
    indicator->StartRotate();
    EXPECT_TRUE(indicator->rotatingSequence()->IsPlaying());
    // Half a second more adds 45 to the 90 degrees kept; a restart from the beginning would show
    // 45.
    Steps(1);
    EXPECT_NEAR(Turned(), 135, 0.01f);
    // Killed by its target, it is made anew.
    const Tween::SequencePtr first = indicator->rotatingSequence();
    // The count of 1 means that only the sequence itself is registered for the object. A killed
    // sequence cannot be resumed, so the next start has to build another.
    EXPECT_EQ(Tween::Tweens::Kill(object), 1u);
    indicator->StartRotate();
    EXPECT_NE(indicator->rotatingSequence(), first);
    EXPECT_TRUE(indicator->rotatingSequence()->IsPlaying());
}

TEST_F(LoadingIndicatorTest, TheSequenceGoesWithTheComponent) {
    indicator->StartRotate();
    // Kept in a local, so that the sequence can still be asked about its state once the component
    // is gone.
    const Tween::SequencePtr sequence = indicator->rotatingSequence();
    Steps(1);
    Engine::Object::Destroy(object);
    Steps(2);
    EXPECT_FALSE(sequence->IsActive());
    EXPECT_EQ(Tween::Tweens::ActiveCount(), 0u);
}

}  // namespace
