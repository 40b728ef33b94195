// The revenge marker: the killer is held across frames by handle and reads as none once its
// actor is gone; Init forgets it and hides the icon; the arrow turns toward the look rotation
// away from the killer while the killer lives, and hides once he is dead or gone.

#include "game/flow/hud/RevengeSystem.h"

#include <gtest/gtest.h>

#include "platform/engine/Object.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "tests/platform/engine/EngineFixture.h"

namespace {

using Engine::Quaternion;
using Engine::Vector3;

class TestActor : public Engine::Behaviour, public Game::IActor {
public:
    const Game::IWeapon* weapon() const override { return nullptr; }
    Vector3 motion() const override { return {}; }
    bool aliveField() const override { return alive; }
    std::vector<const Game::IRoom*> rooms() const override { return {}; }
    Engine::Transform* Transform() const override { return transform(); }
    void Die(Game::IActor*, const std::string&) override { alive = false; }
    bool alive = true;
};

class RevengeSystemTest : public EngineTests::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        revenge = Make<Game::RevengeSystem>("Cop");
        killer = Make<TestActor>("Inmate");
        icon = Engine::GameObject::Create("RevengeIcon");
        arrow = Engine::GameObject::Create("Arrow");
        revenge->revengeIcon = Engine::Handle<Engine::GameObject>(icon);
        revenge->arrowToKiller = Engine::Handle<Engine::GameObject>(arrow);
        killer->transform()->SetPosition({0, 0, -10});  // the look rotation away from him is +z
    }
    Game::RevengeSystem* revenge = nullptr;
    TestActor* killer = nullptr;
    Engine::GameObject* icon = nullptr;
    Engine::GameObject* arrow = nullptr;
};

TEST_F(RevengeSystemTest, TheKillerIsHeldByHandleAndInitForgetsHimAndHidesTheIcon) {
    EXPECT_EQ(revenge->GetKiller(), nullptr);
    revenge->SetKiller(killer);
    Step();
    EXPECT_EQ(revenge->GetKiller(), killer);
    revenge->Init();
    EXPECT_EQ(revenge->GetKiller(), nullptr);
    EXPECT_FALSE(icon->activeSelf());

    revenge->SetKiller(killer);
    Engine::Object::Destroy(killer->gameObject());
    Step();  // the killer's object is gone at the end of the frame
    EXPECT_EQ(revenge->GetKiller(), nullptr);
    revenge->MoveArrow();
    EXPECT_FALSE(arrow->activeSelf());
}

TEST_F(RevengeSystemTest, TheArrowTurnsAwayFromALivingKillerAndHidesOnceHeIsDead) {
    arrow->transform()->SetRotation(Quaternion::LookRotation({1, 0, 0}));
    revenge->speedArrowRotation = 2;
    revenge->SetKiller(killer);
    Step(0.25);  // the frame's duration is 0.25 s: half of the way at 2 per second
    revenge->MoveArrow();
    const Quaternion aim = Quaternion::LookRotation({0, 0, 1});
    const Quaternion half = Quaternion::Lerp(Quaternion::LookRotation({1, 0, 0}), aim, 0.5f);
    EXPECT_NEAR(Quaternion::Angle(arrow->transform()->rotation(), half), 0, 0.01f);
    EXPECT_TRUE(arrow->activeSelf());

    // A hidden arrow is not turned.
    arrow->SetActive(false);
    const Quaternion before = arrow->transform()->rotation();
    revenge->MoveArrow();
    EXPECT_NEAR(Quaternion::Angle(arrow->transform()->rotation(), before), 0, 0.01f);

    arrow->SetActive(true);
    killer->alive = false;
    revenge->MoveArrow();
    EXPECT_FALSE(arrow->activeSelf());
}

}  // namespace
