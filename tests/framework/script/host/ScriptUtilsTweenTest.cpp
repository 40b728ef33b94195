// Tween-driven calls of program and element functions.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/tween/Tweens.h"
#include "tests/framework/script/host/HostFixture.h"
#include "tests/framework/script/host/RecordingProgram.h"

namespace {

using Framework::Any;
using HostTests::RecordingProgram;
using HostTests::ScriptUtils;

// A RecordingProgram keeps the arguments of each call and the address of the array they came in.
// With frames of 0.25 s, the length of a tween gives the number of calls to expect.
class ScriptUtilsTweenTest : public HostTests::HostTest {
protected:
    std::shared_ptr<RecordingProgram> program = std::make_shared<RecordingProgram>();
    const Any ab[2] = {Any(std::string("a")), Any(std::string("b"))};
};

TEST_F(ScriptUtilsTweenTest, CallTweenPassesTheValueThenTheParametersInOneReusedArray) {
    // One second gives four updates, and the fifth frame adds no call.
    Tween::TweenerPtr tween = ScriptUtils::CallTween(program, "Step", 0, 10, 1.0f, ab);
    ASSERT_NE(tween, nullptr);
    Frames(5);
    ASSERT_EQ(program->calls.size(), 4u);
    for (const RecordingProgram::Call& call : program->calls) {
        // The same array serves each update and is overwritten in place, so a function that wants
        // to keep its arguments has to copy them.
        EXPECT_EQ(call.array, program->calls[0].array);
        ASSERT_EQ(call.args.size(), 3u);
        EXPECT_EQ(call.args[1], "a");
        EXPECT_EQ(call.args[2], "b");
    }
    // The last update passes the end value exactly, as a float even though the bounds were written
    // as integers.
    EXPECT_EQ(program->calls[3].args[0], Any(10.0f).ToString());
    EXPECT_NE(program->calls[0].args[0], program->calls[1].args[0]);
}

TEST_F(ScriptUtilsTweenTest, CallUpdateNeverPassesTheValue) {
    ASSERT_NE(ScriptUtils::CallUpdate(program, "Step", 2.0f, ab), nullptr);
    Frames(10);
    // Two seconds at 0.25 s are eight updates, and the last two of the ten frames add nothing.
    ASSERT_EQ(program->calls.size(), 8u);  // every update for 2 s
    for (const RecordingProgram::Call& call : program->calls) EXPECT_EQ(call.args, (std::vector<std::string>{"a", "b"}));
    // A missing function or program starts no tween, so the handle is null and callers must test
    // it before use.
    EXPECT_EQ(ScriptUtils::CallUpdate(program, "Missing", 2.0f, ab), nullptr);
    EXPECT_EQ(ScriptUtils::CallTween(ScriptUtils::Program{}, "Step", 0, 1, 2.0f, ab), nullptr);
}

TEST_F(ScriptUtilsTweenTest, ADestroyedElementIsSkippedWhileTheTweenGoesOn) {
    auto script = std::make_shared<RecordingProgram>();
    auto element = ElementWith(script);
    Tween::TweenerPtr tween = ScriptUtils::CallTween(element, "Step", 0, 1, 1.0f, ab);
    Frame();
    // Only the second update falls in this state. The tween stays active, so clearing the flag
    // lets the calls resume.
    element->isDestroyed = true;
    Frame();
    EXPECT_TRUE(tween->IsActive());
    element->isDestroyed = false;
    Frames(3);
    ASSERT_EQ(script->calls.size(), 3u);  // the second update was skipped
    EXPECT_EQ(script->calls[0].args.size(), 4u);  // the element, the value, a, b
    EXPECT_EQ(script->calls[0].args[2], "a");
    // The third recorded call is the fourth update. It already has the end value 1, so time went
    // on during the skipped one.
    EXPECT_EQ(script->calls[2].args[1], Any(1.0f).ToString());
}

TEST_F(ScriptUtilsTweenTest, KillingTheHandleStopsTheCalls) {
    Tween::TweenerPtr tween = ScriptUtils::CallUpdate(program, "Step", 5.0f, {});
    Frame();
    // One of the 5 seconds' updates has run by now. After Kill the remaining frames add no call.
    tween->Kill();
    Frames(3);
    EXPECT_EQ(program->calls.size(), 1u);
}

}  // namespace
