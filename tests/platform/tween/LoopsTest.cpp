// Restart loops: a tween played again from its start at each end, a given number of times or
// without end, and a looping sequence whose steps and callbacks run again in every loop.

#include <string>
#include <vector>

#include "platform/tween/Tweens.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Tween;
using EngineTests::Note;
using EngineTests::Trace;

namespace {

class LoopsTest : public EngineTests::EngineTest {};

TEST_F(LoopsTest, AnEndlessLoopRestartsFromItsStartUntilCompleted) {
    float value = 5;
    TweenerPtr tween = Tweens::To([&] { return value; }, [&](const float& v) { value = v; }, 1.0f, 1.0f, Ease::Linear);
    tween->SetLoops(-1).SetDelay(0.25f).OnComplete([] { Note("done"); });
    std::vector<float> seen;
    for (int i = 0; i < 10; ++i) {
        Step();
        seen.push_back(value);
    }
    // The start read once (5); the delay waited once; each loop end is the next loop's start.
    EXPECT_EQ(seen, (std::vector<float>{5, 4, 3, 2, 5, 4, 3, 2, 5, 4}));
    EXPECT_EQ(tween->CompletedLoops(), 2);
    EXPECT_EQ(tween->Loops(), Tweener::EndlessLoops);
    EXPECT_TRUE(tween->IsActive());
    tween->Complete();
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(Trace().empty());
}

TEST_F(LoopsTest, ACountedLoopEndsAfterItsLastLoopAndLoopsOfNoDurationPlayOnce) {
    std::vector<float> values;
    TweenerPtr tween = Tweens::To(0, 1, 0.5f, [&](float v) { values.push_back(v); }, Ease::Linear);
    tween->SetLoops(2).OnComplete([] { Note("done"); });
    Tweens::DelayedCall(0.25f, [] { Note("call"); })->SetLoops(-1);
    Steps(6);
    // The end of the first loop is shown, then the start of the second, in the same frame.
    EXPECT_EQ(values, (std::vector<float>{0.5f, 1, 0, 0.5f, 1}));
    EXPECT_EQ(Trace(), (std::vector<std::string>{"1.call", "4.done"}));
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(LoopsTest, ALoopingSequenceRunsItsStepsAndCallbacksAgainFromTheStart) {
    std::vector<float> values;
    SequencePtr sequence = Tweens::MakeSequence();
    sequence->Append(Tweens::To(0, 10, 0.5f, [&](float v) { values.push_back(v); }, Ease::Linear))
        .AppendCallback([] { Note("lap"); });
    sequence->SetLoops(-1);
    Steps(5);
    EXPECT_EQ(values, (std::vector<float>{5, 10, 0, 5, 10, 0, 5}));
    EXPECT_EQ(Trace(), (std::vector<std::string>{"2.lap", "4.lap"}));
    sequence->Kill();
    Steps(4);
    EXPECT_EQ(Trace().size(), 2u);
}

}  // namespace
