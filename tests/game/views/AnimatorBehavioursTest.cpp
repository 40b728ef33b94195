// The animator state behaviours and the facing follower: each entry applies at its own moment,
// in list order; the cross-fade carries its state, duration, layer and start; an empty list
// does nothing; a follower outside any actor view never moves.

#include <gtest/gtest.h>

#include "game/views/RotateTowardActor.h"
#include "game/views/SetLayerWeight.h"
#include "game/views/SetState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

using Engine::AnimatorStateEvent;

namespace {

// Each test gets a fresh engine runtime holding one animator with three layers, so layers 1 and 2
// used by the tests exist. Behaviours are attached to a named state, and NotifyState plays a
// moment of that state by hand, after which the tests read the animator's layer weights or its
// recorded cross-fades. The runtime is reset before and after each test, so objects do not carry
// over and the animator pointer is valid only within one test.
class AnimatorBehavioursTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        animator = Engine::GameObject::Create("Model")->AddComponent<Engine::Animator>();
        animator->SetLayerCount(3);
    }
    void TearDown() override { Engine::Runtime::Reset(); }
    Engine::Animator* animator = nullptr;
};

}  // namespace

TEST_F(AnimatorBehavioursTest, LayerWeightsAreSetAtEachEntrysMomentAndTheLastOneForALayerWins) {
    using State = Game::SetLayerWeight::State;
    auto* weights = animator->AddStateBehaviour<Game::SetLayerWeight>("Reload");
    // Layer 1 has two entries for the same moment: 1.0 is applied first and 0.5 second, so 0.5
    // remains. Each layer 2 entry has its own weight, which shows up an entry applied at the wrong
    // moment.
    weights->paramsToSet = {{State::ON_STATE_ENTER, 1, 1.0f},
                            {State::ON_STATE_ENTER, 1, 0.5f},
                            {State::ON_STATE_EXIT, 1, 0.0f},
                            {State::ON_STATE_UPDATE, 2, 0.25f},
                            {State::ON_STATE_MOVE, 2, 0.3f},
                            {State::ON_STATE_IK, 2, 0.4f},
                            {State::ON_STATE_MACHINE_ENTER, 2, 0.6f},
                            {State::ON_STATE_MACHINE_EXIT, 2, 0.7f}};
    const struct {
        AnimatorStateEvent moment;
        int layer;
        float weight;
    } cases[] = {
        {AnimatorStateEvent::Enter, 1, 0.5f}, {AnimatorStateEvent::Exit, 1, 0.0f},
        {AnimatorStateEvent::Update, 2, 0.25f}, {AnimatorStateEvent::Move, 2, 0.3f},
        {AnimatorStateEvent::IK, 2, 0.4f}, {AnimatorStateEvent::MachineEnter, 2, 0.6f},
        {AnimatorStateEvent::MachineExit, 2, 0.7f},
    };
    for (const auto& c : cases) {
        animator->NotifyState(c.moment, "Reload");
        // Exact comparison of floats works here because the weights are stored and read back
        // without arithmetic.
        EXPECT_EQ(animator->GetLayerWeight(c.layer), c.weight) << static_cast<int>(c.moment);
    }
    // The layer still holds 0.7 from the last case; setting it to 0 shows that the 0.25 read below
    // comes from the update entry.
    animator->SetLayerWeight(2, 0);
    animator->NotifyState(AnimatorStateEvent::Update, "Reload");
    animator->NotifyState(AnimatorStateEvent::Update, "Reload");  // again at every update
    EXPECT_EQ(animator->GetLayerWeight(2), 0.25f);
}

TEST_F(AnimatorBehavioursTest, CrossFadesGoToTheNamedStateAtTheirMomentOnly) {
    using State = Game::SetState::State;
    auto* states = animator->AddStateBehaviour<Game::SetState>("Roll");
    // The values after the moment are the target state, the duration, the layer and the start
    // offset, and all differ from each other so that a swap would show.
    states->paramsToSet = {{State::ON_STATE_EXIT, "Idle", 0.1f, 1, 0.5f}};
    animator->AddStateBehaviour<Game::SetState>("Roll");  // an empty list does nothing
    animator->NotifyState(AnimatorStateEvent::Enter, "Roll");
    animator->NotifyState(AnimatorStateEvent::Update, "Roll");
    EXPECT_TRUE(animator->crossFades().empty());
    animator->NotifyState(AnimatorStateEvent::Exit, "Roll");
    // The single fade also shows that the second, empty behaviour on the same state added none.
    // The assertion is fatal because the next line indexes the list.
    ASSERT_EQ(animator->crossFades().size(), 1u);
    const Engine::AnimatorCrossFade& fade = animator->crossFades()[0];
    EXPECT_EQ(fade.stateName, "Idle");
    EXPECT_EQ(fade.normalizedTransitionDuration, 0.1f);
    EXPECT_EQ(fade.layer, 1);
    EXPECT_EQ(fade.normalizedTimeOffset, 0.5f);

    // A copy of the model carries its own copy of the behaviour with the same entries.
    auto* copy = Engine::Object::Instantiate(animator->gameObject())->GetComponent<Engine::Animator>();
    copy->NotifyState(AnimatorStateEvent::Exit, "Roll");
    // The original already holds one fade, so a count of one here means the copy records its own
    // and did not inherit that one.
    ASSERT_EQ(copy->crossFades().size(), 1u);
    EXPECT_EQ(copy->crossFades()[0].stateName, "Idle");
}

TEST_F(AnimatorBehavioursTest, TheFacingFollowerTurnsWithTheCharacterOfItsActorViewOnly) {
    Engine::GameObject* viewObject = Engine::GameObject::Create("Actor");
    Engine::GameObject* container = Engine::GameObject::Create("CharacterContainer");
    container->SetParent(viewObject);
    viewObject->AddComponent<Game::ActorView>();
    Engine::GameObject* arrow = Engine::GameObject::Create("Arrow");
    arrow->SetParent(container);
    auto* follower = Engine::GameObject::Create("Follower")->AddComponent<Game::RotateTowardActor>();
    // The component is added before its object gets a parent, so it cannot find the actor view at
    // that moment; the parent chain must be complete before the first frame runs.
    follower->gameObject()->SetParent(arrow);
    auto* lonely = Engine::GameObject::Create("Lonely")->AddComponent<Game::RotateTowardActor>();

    container->transform()->SetForward({1, 0, 0});
    Engine::Runtime::RunFrame();
    EXPECT_NEAR(follower->transform()->forward().x, 1.0f, 1e-5);
    // A second direction shows that the follower keeps up from frame to frame instead of taking
    // the facing once.
    container->transform()->SetForward({0, 0, -1});
    Engine::Runtime::RunFrame();
    EXPECT_NEAR(follower->transform()->forward().z, -1.0f, 1e-5);
    // With no parent there is no actor view to follow, so after two frames the forward vector is
    // still exactly the default one.
    EXPECT_EQ(lonely->transform()->forward(), Engine::Vector3(0, 0, 1));
}
