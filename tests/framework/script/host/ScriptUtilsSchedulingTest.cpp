// Recorded scheduling of program and element functions, and ending recorded calls.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/SystemUpdater.h"
#include "tests/core/LogFixture.h"
#include "tests/framework/script/host/HostFixture.h"
#include "tests/framework/script/host/RecordingProgram.h"

namespace {

using Framework::Any;
using HostTests::RecordingProgram;
using HostTests::ScriptUtils;

// Calls are scheduled on a bare program or on elements whose script is a RecordingProgram, and
// frames are then stepped by hand. The tests compare two things: the calls a program has received
// and the records still waiting in DelayedCalls. A frame lasts 0.25 s, so a delay of 0.5 s falls
// due on the second one.
class ScriptUtilsSchedulingTest : public HostTests::HostTest {
protected:
    std::shared_ptr<RecordingProgram> program = std::make_shared<RecordingProgram>();
    std::shared_ptr<Framework::QuorWin::QRWElement> element = WithRecordingScript();
    // A second element with a script of its own, to show that ending calls on one leaves the
    // other's alone.
    std::shared_ptr<Framework::QuorWin::QRWElement> other = WithRecordingScript();
    const Any tag[1] = {Any(std::string("tag"))};

    static std::shared_ptr<Framework::QuorWin::QRWElement> WithRecordingScript() {
        return ElementWith(std::make_shared<RecordingProgram>());
    }
    // The unchecked cast holds because these elements get their script from WithRecordingScript.
    // An element with another kind of script must not be passed here.
    static std::vector<RecordingProgram::Call>& CallsOf(const std::shared_ptr<Framework::QuorWin::QRWElement>& e) {
        return static_cast<RecordingProgram&>(*e->Script()).calls;
    }
};

TEST_F(ScriptUtilsSchedulingTest, ADelayOfZeroCallsAtOnceUnrecordedAndAPositiveOneRecordsAndWaits) {
    // With no delay there is nothing left to cancel, so the invalid id is returned even though the
    // call succeeded.
    EXPECT_EQ(ScriptUtils::CallDelayed(0, program, "Tick", tag), ScriptUtils::InvalidCall);
    ASSERT_EQ(program->calls.size(), 1u);
    EXPECT_EQ(program->calls[0].args, (std::vector<std::string>{"tag"}));  // the parameters unchanged
    EXPECT_TRUE(ScriptUtils::DelayedCalls().empty());

    // Same program and same delay, so the ids are what tells the two records apart.
    const std::int64_t first = ScriptUtils::CallDelayed(0.5f, program, "Tick", tag);
    const std::int64_t second = ScriptUtils::CallDelayed(0.5f, program, "Tock", tag);
    EXPECT_NE(first, ScriptUtils::InvalidCall);
    EXPECT_NE(first, second);
    ASSERT_EQ(ScriptUtils::DelayedCalls().size(), 2u);
    EXPECT_EQ(ScriptUtils::DelayedCalls()[0].function, "Tick");
    EXPECT_EQ(ScriptUtils::DelayedCalls()[0].id, first);
    Frame();
    // Only 0.25 s have passed, so the count is still the one immediate call from above.
    EXPECT_EQ(program->calls.size(), 1u);
    Frame();  // 0.5 s
    // The immediate call plus the two delayed ones.
    EXPECT_EQ(program->calls.size(), 3u);
    EXPECT_TRUE(ScriptUtils::DelayedCalls().empty());  // a record leaves once its call has run
}

TEST_F(ScriptUtilsSchedulingTest, RefusedSchedulingGivesTheInvalidIdAndRecordsNothing) {
    // An empty program pointer is refused with a log line, not dereferenced.
    EXPECT_EQ(ScriptUtils::CallDelayed(0.5f, ScriptUtils::Program{}, "Tick", tag), ScriptUtils::InvalidCall);
    EXPECT_EQ(LoggedWith("CallDelayed: script is null"), 1);
    // The function is looked up when the call is scheduled, so a wrong name shows at once and not
    // half a second later.
    EXPECT_EQ(ScriptUtils::CallDelayed(0.5f, program, "Missing", tag), ScriptUtils::InvalidCall);
    EXPECT_EQ(LoggedWith("CallDelayed: could not find script function Missing"), 1);
    EXPECT_EQ(ScriptUtils::CallDelayedFrames(2, program, "Missing", tag), ScriptUtils::InvalidCall);
    EXPECT_EQ(ScriptUtils::CallNextFrame(ScriptUtils::Element{}, "Tick", tag), ScriptUtils::InvalidCall);
    // Both messages come from CallDelayed. The refusals by CallDelayedFrames and CallNextFrame log
    // nothing, so a caller has to check the returned id.
    EXPECT_EQ(logger->Messages().size(), 2u);
    EXPECT_TRUE(ScriptUtils::DelayedCalls().empty());
}

TEST_F(ScriptUtilsSchedulingTest, ZeroFramesCallAtOnceButLeaveTheRecord) {
    // Unlike CallDelayed with a delay of 0, this leaves a record behind, and that record carries
    // the invalid id.
    EXPECT_EQ(ScriptUtils::CallDelayedFrames(0, program, "Tick", tag), ScriptUtils::InvalidCall);
    EXPECT_EQ(program->calls.size(), 1u);
    ASSERT_EQ(ScriptUtils::DelayedCalls().size(), 1u);
    EXPECT_EQ(ScriptUtils::DelayedCalls()[0].id, ScriptUtils::InvalidCall);
    // The record left behind does not make the function run a second time.
    Frames(2);
    EXPECT_EQ(program->calls.size(), 1u);
}

TEST_F(ScriptUtilsSchedulingTest, ACancelledCallNeverRunsAndACompletedOneRunsExactlyOnce) {
    // Two names on one element, and "Completed" is scheduled both by time and by frames.
    // CompleteCall must therefore gather every record of that name, whichever way it was made.
    ScriptUtils::CallNextFrame(element, "Cancelled", tag);
    ScriptUtils::CallDelayed(0.5f, element, "Completed", tag);
    ScriptUtils::CallDelayedFrames(2, element, "Completed", tag);
    EXPECT_TRUE(ScriptUtils::CancelCall(element, "Cancelled"));
    EXPECT_TRUE(ScriptUtils::CompleteCall(element, "Completed"));
    // Both completed calls ran now, in the order scheduled, element first.
    ASSERT_EQ(CallsOf(element).size(), 2u);
    EXPECT_EQ(CallsOf(element)[0].function, "Completed");
    // The element itself comes first and the tag second, which makes two arguments.
    EXPECT_EQ(CallsOf(element)[0].args.size(), 2u);
    EXPECT_EQ(CallsOf(element)[0].args[1], "tag");
    EXPECT_TRUE(ScriptUtils::DelayedCalls().empty());
    // Four frames are 1 s, past the due time of all three calls. A call still scheduled would show
    // up as a third entry.
    Frames(4);
    EXPECT_EQ(CallsOf(element).size(), 2u);
    EXPECT_FALSE(ScriptUtils::CancelCall(element, "Cancelled"));  // nothing left to end
}

TEST_F(ScriptUtilsSchedulingTest, CancelCallWithAnElementAndNoNameEndsOnlyThatElementsRecords) {
    // The name "A" is used on three targets, so matching by function name alone would end too many
    // records.
    ScriptUtils::CallNextFrame(element, "A", tag);
    ScriptUtils::CallNextFrame(element, "B", tag);
    ScriptUtils::CallNextFrame(other, "A", tag);
    ScriptUtils::CallNextFrame(program, "A", tag);
    // Without a name both of the element's records end. Of the four, those of the other element
    // and of the bare program remain, and each runs in the next frame.
    EXPECT_TRUE(ScriptUtils::CancelCall(element));
    ASSERT_EQ(ScriptUtils::DelayedCalls().size(), 2u);
    Frame();
    EXPECT_TRUE(CallsOf(element).empty());
    EXPECT_EQ(CallsOf(other).size(), 1u);
    EXPECT_EQ(program->calls.size(), 1u);
}

TEST_F(ScriptUtilsSchedulingTest, AnActionIdTargetCancelsThatCallButA32BitNumberEndsNothing) {
    const std::int64_t id = ScriptUtils::CallDelayed(0.5f, program, "Tick", tag);
    // The number is the same but the type is not: a 32-bit integer is not taken as an action id.
    EXPECT_FALSE(ScriptUtils::CancelCall(Any(static_cast<std::int32_t>(id))));
    // CompleteCall does not accept an id as its target. The call stays scheduled, which the
    // successful cancel on the next line shows.
    EXPECT_FALSE(ScriptUtils::CompleteCall(Any(id)));
    EXPECT_TRUE(ScriptUtils::CancelCall(Any(id)));
    EXPECT_TRUE(ScriptUtils::DelayedCalls().empty());
    // Three frames are 0.75 s, past the 0.5 s at which the call would have run.
    Frames(3);
    EXPECT_TRUE(program->calls.empty());
}

TEST_F(ScriptUtilsSchedulingTest, ADestroyedElementsScheduledCallIsSkipped) {
    ScriptUtils::CallNextFrame(element, "Tick", tag);
    // Set after scheduling, so the flag has to be tested when the call falls due. The record is
    // removed even though the call is skipped.
    element->isDestroyed = true;
    Frame();
    EXPECT_TRUE(CallsOf(element).empty());
    EXPECT_TRUE(ScriptUtils::DelayedCalls().empty());
}

TEST_F(ScriptUtilsSchedulingTest, WaitWithTimeoutTestsInsideTheCallThenOncePerFrameUntilTheTimeOut) {
    int tests = 0;
    std::vector<std::string> journal;
    // Counts its own evaluations and stays false, because the incremented count is positive.
    auto never = [&tests] { return ++tests < 0; };
    ScriptUtils::WaitWithTimeout(0, [] { return true; }, [&journal] { journal.push_back("ready"); });
    // A time-out of 0 still allows one test. It fails, and without a timedOut callback the wait
    // ends silently.
    ScriptUtils::WaitWithTimeout(0, never, [&journal] { journal.push_back("success"); });  // no timedOut
    EXPECT_EQ(journal, (std::vector<std::string>{"ready"}));
    EXPECT_EQ(tests, 1);

    tests = 0;
    // The first test runs inside the call at frame 0, the next at 0.25 s and the last at 0.5 s in
    // frame 2, where the time-out is reported.
    ScriptUtils::WaitWithTimeout(0.5f, never, [&journal] { journal.push_back("success"); },
                                 [&journal] { journal.push_back("timed out@" + UpdateLoopTests::Now()); });
    Frames(3);  // 0.25 s a frame: tests at 0, 0.25, 0.5
    EXPECT_EQ(tests, 3);
    EXPECT_EQ(journal.back(), "timed out@F2");

    tests = 0;
    // With two numbers the first is the interval between tests and the second the time-out. The
    // wait starts at frame 3, so the tests fall on frames 3, 5 and 7, and the last one reports the
    // time-out.
    ScriptUtils::WaitWithTimeout(0.5f, 1.0f, never, [] {}, [&journal] { journal.push_back("slow@" + UpdateLoopTests::Now()); });
    Frames(5);
    EXPECT_EQ(tests, 3);  // at 0, 0.5 and 1.0 s from frame 3
    EXPECT_EQ(journal.back(), "slow@F7");
}

// Built on the log fixture alone, because HostTest would bring the update loop that this test must
// do without.
class ScriptUtilsWithoutLoopTest : public LogTests::LogTest {};

TEST_F(ScriptUtilsWithoutLoopTest, TheInvalidIdIsRefusedWithoutAskingTheUpdateLoop) {
    // There is no update loop: asking it would fail.
    EXPECT_FALSE(ScriptUtils::CancelDelayedAction(ScriptUtils::InvalidCall));
    EXPECT_FALSE(ScriptUtils::ExecuteDelayedActionNow(ScriptUtils::InvalidCall));
    EXPECT_FALSE(ScriptUtils::RefreshDelayedAction(ScriptUtils::InvalidCall, 1.0f));
    // Any id other than the invalid one has to be looked up in the loop, and that lookup throws
    // when there is none.
    EXPECT_THROW(ScriptUtils::CancelDelayedAction(5), Base::InvalidOperationException);
}

TEST_F(ScriptUtilsSchedulingTest, RecordsEndWithTheUpdateLoopTheyWereMadeUnder) {
    // Ten seconds are 40 frames and no frame is stepped here, so the record cannot leave by
    // running.
    EXPECT_NE(ScriptUtils::CallDelayed(10, program, "Tick", tag), ScriptUtils::InvalidCall);
    ASSERT_EQ(ScriptUtils::DelayedCalls().size(), 1u);
    Framework::SystemUpdater::Initialize(nullptr);  // a new loop: the old one's calls never run
    EXPECT_TRUE(ScriptUtils::DelayedCalls().empty());
    EXPECT_NE(ScriptUtils::CallDelayed(10, program, "Tick", tag), ScriptUtils::InvalidCall);
    // One and not two: the record of the old loop does not come back when a new one is made.
    EXPECT_EQ(ScriptUtils::DelayedCalls().size(), 1u);
}

}  // namespace
