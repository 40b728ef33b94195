// Sequences: their length from steps and intervals, steps advancing on the sequence's time
// in the order they were added, completion, and misuse.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Exception.h"
#include "platform/engine/Debug.h"
#include "platform/tween/Tweens.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Tween;
using EngineTests::Note;
using EngineTests::Trace;

namespace {

// Times in these tests are whole frames of 0.25 s unless a step is given another length, and each
// trace entry carries the number of the frame it ran in, as in "3.late".
class SequenceTest : public EngineTests::EngineTest {
protected:
    // Static, so the captureless lambdas of the case table below can use it. The name is captured
    // by value because the call may run long after the argument is gone.
    static TweenerPtr Call(float delay, const std::string& name) {
        return Tweens::DelayedCall(delay, [name] { Note(name); });
    }
    // Makes a callback without scheduling anything, for AppendCallback and OnComplete, whereas
    // Call makes a tween.
    static Tweener::Callback Noting(const std::string& name) {
        return [name] { Note(name); };
    }
};

// The cases build up one sequence, so each expected duration is a running total and their order
// matters.
TEST_F(SequenceTest, ASequenceLastsUntilItsLastStepEndsPlusTheIntervalsAppendedAfterIt) {
    SequencePtr sequence = Tweens::MakeSequence();
    EXPECT_FLOAT_EQ(sequence->Duration(), 0);
    struct Case {
        const char* what;
        std::function<void(Sequence&)> add;
        float duration;
    };
    // An append starts at the current end, while an insert lengthens the sequence only if it ends
    // later. The call at 0.5 s ends at 0.5 + 0.5 = 1.0, beyond 0.75. The tween at 0.1 s ends at
    // 0.35 and changes nothing. The last append starts at 1.0 and ends at 1.5. A negative interval
    // counts as none.
    const Case cases[] = {
        {"a 0.5 s tween appended", [](Sequence& s) { s.Append(Tweens::To(0, 1, 0.5f, nullptr)); }, 0.5f},
        {"an interval of 0.25 s", [](Sequence& s) { s.AppendInterval(0.25f); }, 0.75f},
        {"a negative interval", [](Sequence& s) { s.AppendInterval(-1); }, 0.75f},
        {"a callback", [](Sequence& s) { s.AppendCallback([] {}); }, 0.75f},
        {"a delayed call of 0.5 s at 0.5 s", [](Sequence& s) { s.Insert(0.5f, Call(0.5f, "x")); }, 1.0f},
        {"a 0.25 s tween at 0.1 s", [](Sequence& s) { s.Insert(0.1f, Tweens::To(0, 1, 0.25f, nullptr)); }, 1.0f},
        {"a tween appended after the end", [](Sequence& s) { s.Append(Tweens::To(0, 1, 0.5f, nullptr)); }, 1.5f},
    };
    for (const Case& c : cases) {
        c.add(*sequence);
        EXPECT_FLOAT_EQ(sequence->Duration(), c.duration) << c.what;
    }
    // Only the sequence is on the timeline: its steps advance through it.
    Engine::Runtime::RunFrame();
    EXPECT_EQ(Tweens::ActiveCount(), 1u);
}

TEST_F(SequenceTest, StepsRunOnTheSequencesTimeInTheOrderTheyWereAddedAndCompletionComesLast) {
    SequencePtr sequence = Tweens::MakeSequence();
    // A delayed call of 0.25 s placed at 0.5 s runs at 0.75 s, not at 0.25 s as it would on
    // the timeline.
    sequence->Insert(0.5f, Call(0.25f, "late"));
    // Lands at 0.75 s, the same moment at which "late" runs, so the order of adding decides which
    // comes first.
    sequence->AppendCallback(Noting("end of late"));
    // Ends at 0.5 s, inside the present length of 0.75 s, so the interval below still starts at
    // 0.75 and puts "last" at 1.0 s, in frame 4.
    sequence->Insert(0, Call(0.5f, "early"));
    sequence->AppendInterval(0.25f);
    sequence->AppendCallback(Noting("last"));
    sequence->OnComplete(Noting("done"));
    // Two frames more than the sequence needs, to show that no step runs twice.
    Steps(6);  // 0.25 s per frame
    EXPECT_EQ(Trace(), (std::vector<std::string>{"2.early", "3.late", "3.end of late", "4.last", "4.done"}));
    EXPECT_TRUE(sequence->IsComplete());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(SequenceTest, AValueStepRunsFromItsPositionAndEndsOnItsEndValue) {
    std::vector<float> values;
    SequencePtr sequence = Tweens::MakeSequence();
    sequence->AppendInterval(0.5f).Append(Tweens::To(0, 1, 0.5f, [&values](float v) { values.push_back(v); }));
    Step();
    EXPECT_TRUE(values.empty());
    Step();  // 0.5 s: the step starts on its start value
    // At 0.5 s the step's own time is 0, and the setter is already called with the start value.
    EXPECT_EQ(values, (std::vector<float>{0}));
    Step();
    ASSERT_EQ(values.size(), 2u);
    // At 0.75 s the step has run 0.25 s of its 0.5 s, so the ease is taken at one half.
    EXPECT_FLOAT_EQ(values[1], FloatTweener::DefaultEase(0.5f));
    // The first of these frames ends the step at 1.0 s. The other two must not call the setter
    // again.
    Steps(3);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_FLOAT_EQ(values[2], 1);
}

TEST_F(SequenceTest, CompletePutsTheStepsAtTheirEndWithoutCallbacksAndKillStopsThem) {
    std::vector<float> values;
    SequencePtr completed = Tweens::MakeSequence();
    TweenerPtr value = Tweens::To(0, 5, 1.0f, [&values](float v) { values.push_back(v); });
    completed->Append(value).AppendCallback(Noting("callback")).OnComplete(Noting("done"));
    Step();
    // Called at 0.25 s of a 1 s step: the setter gets the end value 5 at once, while the appended
    // callback and the completion handler are skipped.
    completed->Complete();
    EXPECT_TRUE(completed->IsComplete());
    EXPECT_TRUE(value->IsComplete());
    ASSERT_FALSE(values.empty());
    EXPECT_FLOAT_EQ(values.back(), 5);

    SequencePtr killed = Tweens::MakeSequence();
    killed->Append(Call(0.5f, "killed step")).OnComplete(Noting("killed done"));
    Step();
    killed->Kill();
    // These 1.5 s go well past the killed step's 0.5 s, so the empty trace covers both sequences.
    Steps(6);
    EXPECT_TRUE(Trace().empty());
    EXPECT_FALSE(killed->IsComplete());
}

TEST_F(SequenceTest, AFailingStepIsLoggedAndTheOtherStepsGoOn) {
    SequencePtr sequence = Tweens::MakeSequence();
    // Both callbacks sit at time 0 and fall due in the same frame, so the second shows that the
    // exception stopped neither the frame nor the sequence.
    sequence->AppendCallback([] { throw std::runtime_error("boom"); }).AppendCallback(Noting("after"));
    sequence->OnComplete(Noting("done"));
    // Emptied first, so that the last record read below comes from this step.
    Engine::Debug::console().ClearRecords();
    Step();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"1.after", "1.done"}));
    EXPECT_EQ(Engine::Debug::console().LastRecord().level, Engine::LogType::Exception);
}

// A step that already has a sequence, the sequence itself and a null step are all refused with an
// exception.
TEST_F(SequenceTest, ATweenIsAStepOfOneSequenceOnly) {
    SequencePtr sequence = Tweens::MakeSequence();
    SequencePtr other = Tweens::MakeSequence();
    TweenerPtr step = Call(1, "step");
    sequence->Append(step);
    EXPECT_THROW(other->Append(step), Base::InvalidOperationException);
    EXPECT_THROW(sequence->Append(sequence), Base::InvalidOperationException);
    EXPECT_THROW(sequence->Insert(0, nullptr), Base::InvalidOperationException);
    // The refused calls leave both lengths as they were.
    EXPECT_FLOAT_EQ(sequence->Duration(), 1);
    EXPECT_FLOAT_EQ(other->Duration(), 0);
}

}  // namespace
