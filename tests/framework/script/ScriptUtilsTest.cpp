// Delayed and next-frame calls through the update loop, and getting or adding a component.

#include <string>
#include <vector>

#include "framework/script/ScriptUtils.h"
#include "tests/core/UpdateLoopFixture.h"

using QuorScript::ScriptUtils;

namespace {

class Marker : public Engine::Component {};

class ScriptUtilsTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    // What the actions recorded, in the order they ran.
    std::vector<std::string> ran;
};

TEST_F(ScriptUtilsTest, CallDelayedRunsOnceTheDelayHasPassedInScaledTime) {
    const std::int64_t id = ScriptUtils::CallDelayed(0.5f, [this] { ran.push_back(UpdateLoopTests::Now()); });
    EXPECT_NE(id, ScriptUtils::InvalidCall);
    // Frames at time scale 0 add nothing to the delay, so the action is still pending after them.
    Engine::Time::SetTimeScale(0);
    Frames(3);
    EXPECT_TRUE(ran.empty());
    Engine::Time::SetTimeScale(1);
    Frames(3);
    EXPECT_EQ(ran, (std::vector<std::string>{"F5"}));
}

TEST_F(ScriptUtilsTest, ANonPositiveDelayRunsAtOnceAndAnAbsentActionIsIgnored) {
    // The action runs inside the call itself: no frame passes before `ran` is checked. Nothing
    // stays queued, so there is no id to return.
    EXPECT_EQ(ScriptUtils::CallDelayed(0, [this] { ran.push_back("now"); }), ScriptUtils::InvalidCall);
    EXPECT_EQ(ScriptUtils::CallDelayed(-1, [this] { ran.push_back("negative"); }), ScriptUtils::InvalidCall);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "negative"}));
    // The delay is positive here, so it is the missing action alone that gives InvalidCall.
    EXPECT_EQ(ScriptUtils::CallDelayed(1, nullptr), ScriptUtils::InvalidCall);
    EXPECT_EQ(ScriptUtils::CallNextFrame(nullptr), ScriptUtils::InvalidCall);
    // The marker is the smallest 64-bit value, not 0 or -1, so compare ids with InvalidCall
    // instead of testing their sign.
    EXPECT_EQ(ScriptUtils::InvalidCall, std::numeric_limits<std::int64_t>::min());
}

TEST_F(ScriptUtilsTest, CallNextFrameRunsInTheNextFrame) {
    const std::int64_t first = ScriptUtils::CallNextFrame([this] { ran.push_back(UpdateLoopTests::Now()); });
    const std::int64_t second = ScriptUtils::CallDelayed(1, [] {});
    EXPECT_NE(first, ScriptUtils::InvalidCall);
    EXPECT_NE(first, second);  // one counter for both kinds
    // Unlike a delay of zero, a next-frame call runs nothing before it returns.
    EXPECT_TRUE(ran.empty());
    // Two frames pass but only one entry appears: the action is not repeated.
    Frames(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"F1"}));
}

TEST_F(ScriptUtilsTest, GetOrAddComponentAddsOnlyWhenMissing) {
    Engine::GameObject* go = Engine::GameObject::Create("go");
    Marker* added = ScriptUtils::GetOrAddComponent<Marker>(go);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(ScriptUtils::GetOrAddComponent<Marker>(go), added);
    // The second request reused the first Marker, so the object still has a single component.
    EXPECT_EQ(go->GetComponents().size(), 1u);
    EXPECT_EQ(ScriptUtils::GetOrAddComponent<Marker>(nullptr), nullptr);
}

}  // namespace
