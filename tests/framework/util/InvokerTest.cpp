// Delayed calls in groups (Invoker) and one per scene object (InvokerComponent).

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/util/Invoker.h"
#include "framework/util/InvokerComponent.h"
#include "tests/core/UpdateLoopFixture.h"

using Framework::Game::Invoker;
using Framework::Game::InvokerComponent;

namespace {

// The UID of the first invoker of the run, made before any test.
std::string& FirstUID() {
    // A static inside the function is built on first use, so it is ready whatever the order in
    // which globals are initialised.
    static std::string uid;
    return uid;
}
class FirstInvoker : public ::testing::Environment {
public:
    // The temporary invoker is gone after this statement; just its text is kept for the test to
    // compare.
    void SetUp() override { FirstUID() = Invoker().GetUID(); }
};
// Registration has to happen before the tests start, hence the global. The framework takes
// ownership of the object and deletes it. An invoker created earlier in the run would take number
// 0 and break the test that expects it here.
[[maybe_unused]] const ::testing::Environment* const firstInvoker =
    ::testing::AddGlobalTestEnvironment(new FirstInvoker);

bool IsListed(const Invoker& invoker) {
    // Held in one variable so that begin and end belong to the same container. The search compares
    // addresses, so it finds this very invoker and not an equal one.
    const auto all = Invoker::GetInstances();
    return std::find(all.begin(), all.end(), &invoker) != all.end();
}

class InvokerTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    // The base is set up first and torn down last, with the reset inside. Actions from Noting hold
    // the fixture's address, so no call may stay pending once a test is over.
    void SetUp() override {
        UpdateLoopTest::SetUp();
        Invoker::Reset();
    }
    void TearDown() override {
        Invoker::Reset();
        UpdateLoopTest::TearDown();
    }
    // An action that notes when it ran.
    Framework::Action Noting(const std::string& what) {
        // The text is copied, but the frame is read when the action runs, which gives entries such
        // as "call@F6".
        return [this, what] { ran.push_back(what + "@" + UpdateLoopTests::Now()); };
    }
    std::vector<std::string> ran;
};

TEST_F(InvokerTest, TheFirstInvokerOfTheRunIsNumberZero) { EXPECT_EQ(FirstUID(), "Invoker_0"); }

TEST_F(InvokerTest, UIDsAreNumberedAndLabelled) {
    Invoker plain;
    Invoker empty("");
    Invoker labelled("timer");
    // An empty label counts as none: it takes the next number and the same "Invoker_" form. Only a
    // real label appears between dashes.
    EXPECT_EQ(empty.UID, plain.UID + 1);
    EXPECT_EQ(plain.GetUID(), "Invoker_" + std::to_string(plain.UID));
    EXPECT_EQ(empty.GetUID(), "Invoker_" + std::to_string(empty.UID));
    EXPECT_EQ(labelled.GetUID(), "Invoker-timer-" + std::to_string(labelled.UID));
    EXPECT_EQ(labelled.ToString(), "timer");
    EXPECT_FALSE(plain.isPaused());
    // An invoker joins the set with its first call, not on construction.
    EXPECT_FALSE(IsListed(plain));
}

TEST_F(InvokerTest, ACallRunsOnceAfterItsDelayInScaledTimeAndTheInvokerLeavesTheSet) {
    Invoker invoker;
    invoker.Invoke(0.5f, Noting("call"));
    EXPECT_TRUE(IsListed(invoker));
    // Four frames at scale 0 add no time to the delay. After that each frame adds 0.25, so the
    // delay of 0.5 is over on the second one, F6.
    Engine::Time::SetTimeScale(0);
    Frames(4);
    Engine::Time::SetTimeScale(1);
    Frames(4);
    EXPECT_EQ(ran, std::vector<std::string>{"call@F6"});
    EXPECT_FALSE(IsListed(invoker));
}

TEST_F(InvokerTest, ArgumentsAreTakenWhenTheCallIsScheduled) {
    Invoker invoker;
    int count = 1;
    std::string name = "before";
    // Both values are copied at this point: the changes to count and name below come before the
    // frame that runs the call, yet it still sees 1 and "before".
    invoker.Invoke(
        0.25f, [this](int n, const std::string& s) { ran.push_back(s + std::to_string(n)); }, count, name);
    invoker.Invoke(
        0.25f,
        [this](int a, int b, int c, int d, int e, int f, int g) {
            ran.push_back(std::to_string(a + b + c + d + e + f + g));
        },
        1, 2, 3, 4, 5, 6, 7);
    count = 2;
    name = "after";
    Frame();
    // Calls due on the same frame run in the order they were scheduled; 28 is the sum of 1 to 7.
    EXPECT_EQ(ran, (std::vector<std::string>{"before1", "28"}));
}

TEST_F(InvokerTest, APausedInvokersCallsRunOnlyAfterResume) {
    Invoker invoker;
    invoker.Invoke(0.5f, Noting("before pause"));
    invoker.Pause();
    // A call added during the pause is accepted but waits as well. The six paused frames count for
    // neither delay, so after resuming 0.25 ends on F7 and 0.5 on F8.
    invoker.Invoke(0.25f, Noting("while paused"));
    EXPECT_TRUE(invoker.isPaused());
    Frames(6);
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(IsListed(invoker));  // pausing does not change membership
    invoker.ChangePauseStatus(false);
    EXPECT_FALSE(invoker.isPaused());
    Frames(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"while paused@F7", "before pause@F8"}));
}

TEST_F(InvokerTest, CompleteAllAndKillAllEndTheCallsWithoutRunningThem) {
    Invoker completed;
    completed.Invoke(0.25f, Noting("completed"));
    completed.Invoke(1.0f, Noting("completed too"));
    // Despite its name this does not run the actions; it only ends the calls.
    completed.CompleteAll();
    EXPECT_FALSE(IsListed(completed));

    Invoker killed;
    killed.Pause();
    killed.Invoke(0.25f, Noting("killed"));
    killed.KillAll();
    EXPECT_FALSE(IsListed(killed));
    EXPECT_TRUE(killed.isPaused());  // the mark survives

    Invoker forced;
    forced.Invoke(0.25f, Noting("forced"));
    forced.ForceKillAll();
    // Long enough for the longest delay, 1.0, which would be over after four frames.
    Frames(6);
    EXPECT_TRUE(ran.empty());

    // Reusable afterwards; a paused invoker's new call starts paused.
    killed.Invoke(0.25f, Noting("again"));
    // The mark set before KillAll still holds, so these frames, F7 and F8, don't count and the
    // call runs on F9.
    Frames(2);
    EXPECT_TRUE(ran.empty());
    killed.Resume();
    Frame();
    EXPECT_EQ(ran, std::vector<std::string>{"again@F9"});
}

TEST_F(InvokerTest, KillAllWithoutPendingCallsChangesNothing) {
    Invoker invoker;
    invoker.Pause();
    invoker.KillAll();
    EXPECT_FALSE(IsListed(invoker));
    EXPECT_TRUE(invoker.isPaused());
}

TEST_F(InvokerTest, AnActionSchedulingOnItsOwnInvokerKeepsItInTheSet) {
    Invoker invoker;
    invoker.Invoke(0.25f, [&] {
        ran.push_back("first");
        // Scheduled while the first call is still running, so finishing that call must not take
        // the invoker out of the set.
        invoker.Invoke(0.25f, Noting("second"));
    });
    Frame();
    EXPECT_TRUE(IsListed(invoker));
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second@F2"}));
    EXPECT_FALSE(IsListed(invoker));
}

TEST_F(InvokerTest, AFailingActionLeavesNoPendingCallBehind) {
    Invoker invoker;
    invoker.Invoke(0.25f, [] { throw std::runtime_error("boom"); });
    // The exception must not get out of the frame, and the failed call has to be cleared like a
    // finished one.
    Frame();
    EXPECT_FALSE(IsListed(invoker));
}

TEST_F(InvokerTest, ResetCancelsTheCallsOfEveryInvoker) {
    Invoker a;
    Invoker b;
    a.Invoke(0.25f, Noting("a"));
    b.Invoke(0.5f, Noting("b"));
    // The set holds invokers that have pending calls, here one call each.
    EXPECT_EQ(Invoker::GetInstances().Length(), 2u);
    Invoker::Reset();
    EXPECT_EQ(Invoker::GetInstances().Length(), 0u);
    Frames(4);
    EXPECT_TRUE(ran.empty());
}

TEST_F(InvokerTest, AbsentInvokersAreIgnoredAndDestroyedOnesCancelTheirCalls) {
    Invoker::Pause(nullptr);
    Invoker::Resume(nullptr);
    Invoker::KillAll(nullptr);
    Invoker::ForceKillAll(nullptr);

    auto owned = std::make_unique<Invoker>();
    owned->Invoke(0.25f, Noting("gone"));
    Invoker::Pause(owned.get());
    EXPECT_TRUE(owned->isPaused());
    // Destroying a paused invoker also removes it from the set, so no dangling pointer stays
    // there.
    owned.reset();
    EXPECT_EQ(Invoker::GetInstances().Length(), 0u);

    // An action may destroy its own invoker.
    auto self = std::make_unique<Invoker>();
    // The invoker dies inside its own call, so nothing of it may be touched once the action
    // returns.
    self->Invoke(0.25f, [&] { self.reset(); });
    Frames(3);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(self, nullptr);
    EXPECT_EQ(Invoker::GetInstances().Length(), 0u);
}

// ---- InvokerComponent -----------------------------------------------------------------

TEST_F(InvokerTest, AnObjectHasOnePendingCallAndTheLaterOneWins) {
    Engine::GameObject* go = Engine::GameObject::Create("go");
    InvokerComponent* component = InvokerComponent::Invoke(go, 0.5f, Noting("first"));
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->gameObject(), go);
    // The same component is used again and its pending call replaced, so an object never gathers a
    // second one and "first" does not run.
    EXPECT_EQ(InvokerComponent::Invoke(go, 0.5f, Noting("second")), component);
    EXPECT_EQ(go->GetComponents<InvokerComponent>().size(), 1u);
    Frames(4);
    EXPECT_EQ(ran, std::vector<std::string>{"second@F2"});
}

TEST_F(InvokerTest, AnInactiveOrAbsentObjectGetsNoCallWithoutParameters) {
    Engine::GameObject* go = Engine::GameObject::Create("go");
    go->SetActive(false);
    // The activity test comes before the component is added: null is returned and the object stays
    // unchanged.
    EXPECT_EQ(InvokerComponent::Invoke(go, 0.25f, Noting("never")), nullptr);
    EXPECT_EQ(go->GetComponent<InvokerComponent>(), nullptr);
    EXPECT_EQ(InvokerComponent::Invoke(nullptr, 0.25f, Noting("never")), nullptr);
}

TEST_F(InvokerTest, TheParameterFormPassesTheValuesGivenAndDoesNotTestActivity) {
    Engine::GameObject* go = Engine::GameObject::Create("go");
    go->SetActive(false);
    std::vector<Framework::Any> got;
    // This form adds its component to an inactive object too. The values are stored as Any in the
    // order given, and the action must read each back by its own type.
    InvokerComponent::Invoke(
        go, 0.25f, [&](const std::vector<Framework::Any>& values) { got = values; }, 5, std::string("five"));
    EXPECT_NE(go->GetComponent<InvokerComponent>(), nullptr);
    // The object is made active before time moves on, and the call then runs on the next frame.
    go->SetActive(true);
    Frame();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].As<int>(), 5);
    EXPECT_EQ(got[1].As<std::string>(), "five");
    InvokerComponent::Invoke(nullptr, 0.25f, [&](const std::vector<Framework::Any>&) { ran.push_back("never"); });
}

TEST_F(InvokerTest, CancelAllAndDestroyingTheObjectEndThePendingCall) {
    Engine::GameObject* cancelled = Engine::GameObject::Create("cancelled");
    InvokerComponent::Invoke(cancelled, 0.25f, Noting("cancelled"));
    InvokerComponent::CancelAll(cancelled);
    InvokerComponent::CancelAll(Engine::GameObject::Create("without component"));
    InvokerComponent::CancelAll(nullptr);
    Engine::GameObject* destroyed = Engine::GameObject::Create("destroyed");
    InvokerComponent::Invoke(destroyed, 0.5f, Noting("destroyed"));
    // The pending call ends with its object; the frames below go past its delay of 0.5 to show
    // that.
    Engine::Object::Destroy(destroyed);
    Frames(4);
    EXPECT_TRUE(ran.empty());
}

}  // namespace
