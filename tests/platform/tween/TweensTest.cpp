// The tween timeline: delayed calls in scaled or unscaled time, pause and play, complete and
// kill without callbacks, calls made by callbacks, failing callbacks and the runtime reset.

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/tween/Tweens.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Tween;
using EngineTests::Note;
using EngineTests::Trace;

namespace {

class TweensTest : public EngineTests::EngineTest {
protected:
    // A delayed call that notes its name when it runs.
    TweenerPtr Call(float delay, const std::string& name, bool ignoreTimeScale = false) {
        // The name is copied into the callback, because the reference may no longer be valid when
        // the call runs.
        return Tweens::DelayedCall(
            delay, [name] { Note(name); }, ignoreTimeScale);
    }
};

TEST_F(TweensTest, ADelayedCallRunsOnceInTheFirstFrameItsDelayHasPassed) {
    TweenerPtr call = Call(1.0f, "call");
    EXPECT_TRUE(call->IsActive());
    EXPECT_TRUE(call->IsPlaying());
    Steps(3);  // 0.75 s
    EXPECT_TRUE(Trace().empty());
    EXPECT_FALSE(call->IsComplete());
    Step();  // 1.0 s
    // Four frames of 0.25 s make exactly 1.0 s, so reaching the delay is enough and it need not be
    // exceeded.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"4.call"}));
    EXPECT_TRUE(call->IsComplete());
    EXPECT_FALSE(call->IsActive());
    // Further frames neither repeat the call nor keep it on the timeline, though the handle can
    // still be asked about its state.
    Steps(4);
    EXPECT_EQ(Trace().size(), 1u);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweensTest, ScaledCallsFollowTheTimeScaleAndUnscaledOnesDoNot) {
    Call(0.5f, "scaled");
    Call(0.5f, "unscaled", true);
    Call(0, "next frame");
    // With the scale at 0, not even the scaled call without a delay runs. It waits for the first
    // frame in which scaled time moves, which is frame 3.
    Engine::Time::SetTimeScale(0);
    Steps(2);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"2.unscaled"}));
    // Each frame now adds 0.125 s of scaled time, so the 0.5 s call falls due after four of them,
    // in frame 6.
    Engine::Time::SetTimeScale(0.5f);
    Steps(4);  // 0.5 s of scaled time
    EXPECT_EQ(Trace(), (std::vector<std::string>{"2.unscaled", "3.next frame", "6.scaled"}));
}

TEST_F(TweensTest, APausedCallWaitsAndGoesOnWhereItStopped) {
    TweenerPtr call = Call(1.0f, "call");
    Steps(2);
    call->Pause();
    EXPECT_FALSE(call->IsPlaying());
    // Frames 3 to 10 pass without adding to the elapsed time. The 0.5 s left are then used up in
    // frames 11 and 12.
    Steps(8);
    EXPECT_TRUE(Trace().empty());
    EXPECT_FLOAT_EQ(call->Elapsed(), 0.5f);
    call->PlayForward();
    Steps(2);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"12.call"}));
}

// Three equal calls, one completed, one killed and one left to run its time, so the trace shows
// that ending a call by hand skips both the call itself and its completion handler. The first two
// differ in what IsComplete answers afterwards.
TEST_F(TweensTest, CompleteAndKillEndTheCallWithoutItsCallbacks) {
    TweenerPtr completed = Call(1.0f, "completed");
    completed->OnComplete([] { Note("completed.onComplete"); });
    TweenerPtr killed = Call(1.0f, "killed");
    killed->OnComplete([] { Note("killed.onComplete"); });
    TweenerPtr natural = Call(1.0f, "natural");
    natural->OnComplete([] { Note("natural.onComplete"); });

    completed->Complete();
    EXPECT_TRUE(completed->IsComplete());
    EXPECT_FALSE(completed->IsActive());
    killed->Kill();
    EXPECT_FALSE(killed->IsComplete());
    EXPECT_FALSE(killed->IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 1u);
    // Nothing more happens to an ended call.
    killed->Play();
    completed->Complete();
    EXPECT_FALSE(killed->IsPlaying());
    // Runs past the 1 s at which the completed and the killed call would have fallen due.
    Steps(6);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"4.natural", "4.natural.onComplete"}));
}

TEST_F(TweensTest, ACallMadeByACallbackFirstAdvancesInTheNextFrame) {
    Tweens::DelayedCall(0.25f, [] {
        Note("first");
        // Without a delay this would be due at once, yet it waits for frame 2. A callback that
        // schedules itself again in this way therefore runs once a frame and cannot hold up the
        // current one.
        Tweens::DelayedCall(0, [] { Note("second"); });
    });
    Steps(3);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"1.first", "2.second"}));
}

TEST_F(TweensTest, AFailingCallbackIsLoggedAndTheOthersRun) {
    Tweens::DelayedCall(0.25f, [] { throw std::runtime_error("boom"); });
    // Made after the failing call and due in the same frame, so it shows that the exception does
    // not end the update.
    Call(0.25f, "after");
    Engine::Debug::console().ClearRecords();
    Step();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"1.after"}));
    EXPECT_EQ(Engine::Debug::console().LastRecord().level, Engine::LogType::Exception);
    // The failing call counts as done and is not tried again.
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweensTest, TheTimelineIsHiddenAndGoesWithTheRuntime) {
    TweenerPtr call = Call(1.0f, "call");
    Call(1.0f, "other");
    // The runner object is neither a root of the scene nor found by name.
    EXPECT_TRUE(Engine::SceneManager::GetActiveScene().GetRootGameObjects().empty());
    // KillAll returns how many tweens it ended, here both calls made above.
    EXPECT_EQ(Tweens::KillAll(), 2u);
    EXPECT_FALSE(call->IsActive());

    TweenerPtr pending = Call(1.0f, "pending");
    Engine::Runtime::Reset();
    // The fixture's clock is handed over again after the reset, so that the steps below drive the
    // runtime's time.
    Engine::Runtime::SetClock(clock);
    EXPECT_FALSE(pending->IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
    Call(0.25f, "fresh");  // a new runner
    // Two seconds, long enough for "pending" to have run had it outlived the reset.
    Steps(8);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"1.fresh"}));
}

TEST_F(TweensTest, KillingByTargetKillsOnlyThatTargetsActiveTweens) {
    int object = 0;
    int other = 0;
    TweenerPtr first = Call(1.0f, "first");
    first->SetTarget(&object);
    TweenerPtr second = Call(2.0f, "second");
    second->SetTarget(&object);
    Call(1.0f, "other")->SetTarget(&other);
    Call(1.0f, "untargeted");
    // A null target matches nothing, not even the tween that has no target.
    EXPECT_EQ(Tweens::Kill(nullptr), 0u);
    EXPECT_EQ(Tweens::Kill(&object), 2u);
    // The count covers active tweens, and these two ended with the call before.
    EXPECT_EQ(Tweens::Kill(&object), 0u);
    EXPECT_FALSE(first->IsActive());
    EXPECT_FALSE(first->IsComplete());
    // Two seconds, enough for "second" to have run as well.
    Steps(8);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"4.other", "4.untargeted"}));
}

TEST_F(TweensTest, PausePlayCompleteAndKillReachTheTweensKnownByTargetOrId) {
    int object = 0;
    int other = 0;
    TweenerPtr byTarget = Call(1.0f, "byTarget");
    byTarget->SetTarget(&object);
    TweenerPtr byId = Call(1.0f, "byId");
    // Its target is one object and its id the other, so it is found by either address.
    byId->SetTarget(&other).SetId(&object);
    TweenerPtr otherOne = Call(1.0f, "other");
    otherOne->SetTarget(&other);
    // A step of a sequence is reached only through its sequence.
    TweenerPtr step = Call(0.5f, "step");
    step->SetTarget(&object);
    SequencePtr sequence = Tweens::MakeSequence();
    sequence->Append(step);
    EXPECT_TRUE(byId->IsKnownBy(&object));
    EXPECT_FALSE(byId->IsKnownBy(nullptr));

    // Counts the tweens whose state changes: "byTarget" by its target and "byId" by its id. The
    // step has the same target but belongs to a sequence, so it is passed over.
    EXPECT_EQ(Tweens::Pause(&object), 2u);
    EXPECT_EQ(Tweens::Pause(&object), 0u);  // already paused
    EXPECT_EQ(Tweens::Pause(nullptr), 0u);
    // Both lists give the tweens in the order they were made, and the second names the sequence
    // but not its step.
    EXPECT_EQ(Tweens::PausedTweens(), (std::vector<TweenerPtr>{byTarget, byId}));
    EXPECT_EQ(Tweens::PlayingTweens(), (std::vector<TweenerPtr>{otherOne, sequence}));
    // The step runs at 0.5 s, in frame 2, although its target was paused. The two paused calls
    // gain no time and would otherwise have run in frame 4 with "other".
    Steps(4);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"2.step", "4.other"}));

    EXPECT_EQ(Tweens::Play(&object), 2u);
    EXPECT_EQ(Tweens::Play(&object), 0u);
    EXPECT_TRUE(Tweens::PausedTweens().empty());
    Step();
    EXPECT_EQ(Tweens::Complete(&object), 2u);  // without their callbacks
    EXPECT_TRUE(byId->IsComplete());
    EXPECT_EQ(Tweens::Kill(&object), 0u);

    TweenerPtr later = Call(1.0f, "later");
    later->SetId(&other);
    // Finds "later" by its id. The other two known by this address no longer count, as "other" has
    // run and "byId" was completed.
    EXPECT_EQ(Tweens::Kill(&other), 1u);
    Steps(8);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"2.step", "4.other"}));
    EXPECT_TRUE(Tweens::PlayingTweens().empty());
}

// One text is the beginning of the other, so this shows that the whole text is compared.
TEST_F(TweensTest, KillingByTextIdKillsOnlyTheActiveTweensOfThatText) {
    TweenerPtr a = Call(1.0f, "a");
    a->SetTextId("spin 3");
    TweenerPtr b = Call(1.0f, "b");
    b->SetTextId("spin 30");
    Call(1.0f, "unnamed");
    EXPECT_EQ(a->TextId(), "spin 3");
    EXPECT_EQ(Tweens::KillByTextId(""), 0u);  // the empty text names nothing
    EXPECT_EQ(Tweens::KillByTextId("spin 3"), 1u);
    EXPECT_EQ(Tweens::KillByTextId("spin 3"), 0u);
    Steps(4);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"4.b", "4.unnamed"}));
}

}  // namespace

namespace {

TEST(FloatTweenerEasing, TheDefaultEasingStartsAtZeroEndsAtOneAndSlowsDown) {
    EXPECT_FLOAT_EQ(FloatTweener::DefaultEase(0), 0);
    EXPECT_FLOAT_EQ(FloatTweener::DefaultEase(1), 1);
    // Past the halfway value at half time, so the second half must be the slower one.
    EXPECT_GT(FloatTweener::DefaultEase(0.5f), 0.5f);
}

TEST_F(TweensTest, AFloatTweenCallsItsSetterEveryUpdateAndEndsOnTheEndValue) {
    std::vector<float> values;
    TweenerPtr tween = Tweens::To(2, 10, 1.0f, [&values](float v) { values.push_back(v); });
    Steps(6);  // 0.25 s per frame: four updates, the last one at the end
    ASSERT_EQ(values.size(), 4u);
    // The first frame already brings an advanced value; the start value 2 itself is not passed on.
    // The ease at a quarter is 0.4375, so this is 2 + 8 * 0.4375 = 5.5.
    EXPECT_FLOAT_EQ(values[0], 2 + 8 * FloatTweener::DefaultEase(0.25f));
    EXPECT_LT(values[0], values[1]);
    EXPECT_LT(values[1], values[2]);
    EXPECT_FLOAT_EQ(values[3], 10);
    EXPECT_TRUE(tween->IsComplete());
}

TEST_F(TweensTest, KillingAFloatTweenThroughItsHandleStopsTheSetter) {
    int calls = 0;
    TweenerPtr tween = Tweens::To(0, 1, 2.0f, [&calls](float) { ++calls; });
    Steps(2);
    tween->Kill();
    // Far beyond the tween's 2 s, so the count of 2 shows that the setter is not called again, not
    // even with the end value.
    Steps(10);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(tween->IsComplete());
}

}  // namespace
