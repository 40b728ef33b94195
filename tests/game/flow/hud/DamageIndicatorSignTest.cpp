// The damage sign: Init writes the label and aims at a point 1.8 above its target; after every
// frame's updates the sign stands at that point's place in the feedback canvas (through the
// rig's camera, else the main camera), scaled, plus its scatter and the distance drifted with
// drag; it fades along its curve and goes back to its pool once its timer runs out.

#include "game/flow/hud/DamageIndicatorSign.h"

#include <gtest/gtest.h>

#include <cmath>

#include "framework/util/GameObjectClonePoolManager.h"
#include "game/flow/hud/FeedbackManager.h"
#include "platform/engine/Random.h"
#include "platform/engine/RectLayout.h"
#include "tests/game/flow/hud/SignsFixture.h"

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

class DamageIndicatorSignTest : public HUDTests::SignsTest {
protected:
    void SetUp() override {
        SignsTest::SetUp();
        Engine::Random::InitState(7);
        // Both cameras look along +z from the origin; the canvas stands 10 in front, facing
        // them, so a point of its plane keeps its x and y as its canvas point.
        rig.presetCamera = Make<Engine::Camera>("PresetCamera");
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->transform()->SetPosition({0, 0, 10});
        canvas->AddComponent<Engine::RectLayout>()->SetSizeDelta({40, 20});
        auto* feedback = canvas->AddComponent<Game::FeedbackManager>();
        feedback->UIRect = Engine::MakeHandle(canvas->GetComponent<Engine::RectLayout>());
        target = GameObject::Create("Target");
        target->transform()->SetPosition({3, -1.8f, 10});

        GameObject* object = GameObject::Create("Sign");
        object->SetActive(false);
        object->transform()->SetParent(canvas->transform(), false);
        fade = object->AddComponent<Engine::UI::FadeGroup>();
        label = object->AddComponent<Engine::UI::Text>();
        sign = object->AddComponent<Game::DamageIndicatorSign>();
        sign->fadeGroup = Engine::MakeHandle(fade);
        sign->text = Engine::MakeHandle(label);
        sign->drag = 0.5f;
        sign->lifeTime = 1;
        sign->alphaCurve = Engine::AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}});
        sign->randomForceX = {10, 10};
        sign->randomForceY = {-4, -4};
        sign->randomPosRatio = {2, 1};
        sign->balek = {2, 1};
        object->SetActive(true);
    }
    Vector2 Place() const { return Vector2(sign->transform()->localPosition()); }

    GameObject* target = nullptr;
    Engine::UI::FadeGroup* fade = nullptr;
    Engine::UI::Text* label = nullptr;
    Game::DamageIndicatorSign* sign = nullptr;
};

TEST_F(DamageIndicatorSignTest, DriftsFromTheTargetsScreenPointWithDragFadesAndGoesBackToItsPool) {
    UseRig();
    sign->Init(target->transform(), "-25", Engine::Color::red());
    EXPECT_EQ(label->text(), "-25");
    EXPECT_EQ(label->color(), Engine::Color::red());
    const Vector2 scatter = sign->randomPosAdd;
    EXPECT_LE(std::abs(scatter.x), 2);
    EXPECT_LE(std::abs(scatter.y), 1);

    // Frames of 0.1 s; drag and timer go by the fixed step of 0.02 s: the velocity keeps 0.99
    // of itself each frame and the timer loses 0.02.
    Vector2 velocity{10, -4};
    Vector2 drifted;
    for (int frame = 1; frame <= 25; ++frame) {
        Step(0.1);
        velocity = velocity * 0.99f;
        drifted = drifted + velocity * 0.1f;
        const Vector2 expected = Vector2{6, 0} + scatter + drifted;  // (3, 0) in the canvas, x scaled by 2
        ASSERT_NEAR(Place().x, expected.x, 1e-3) << "frame " << frame;
        ASSERT_NEAR(Place().y, expected.y, 1e-3) << "frame " << frame;
    }
    EXPECT_NEAR(fade->alpha(), 0.5f, 1e-3) << "half its life left";

    target->transform()->SetPosition({-2, 0, 10});
    Step(0.1);
    EXPECT_NEAR(Place().x, 6 + scatter.x + drifted.x + velocity.x * 0.99f * 0.1f, 1e-3)
        << "the point was taken at Init";

    Steps(23, 0.1);
    EXPECT_TRUE(sign->gameObject()->activeInHierarchy()) << "0.02 s left";
    Steps(3, 0.1);
    EXPECT_FALSE(sign->gameObject()->activeInHierarchy());
    EXPECT_EQ(sign->transform()->parent(), Framework::GameObjectClonePoolManager::Instance()->poolablesContainer());
    EXPECT_TRUE(Framework::GameObjectClonePoolManager::GetPool(Game::DamageIndicatorSign::PoolId, 20)
                    ->Contains(sign->gameObject()));

    // Taken out again, it starts afresh.
    sign->transform()->SetParent(nullptr, false);
    sign->gameObject()->SetActive(true);
    EXPECT_EQ(sign->timer, 1);
    EXPECT_EQ(sign->velocity, Vector2::zero());
    EXPECT_EQ(sign->translation, Vector2::zero());
}

TEST_F(DamageIndicatorSignTest, WithoutTheRigsCameraTheMainCameraPlacesIt) {
    Engine::Camera* presetCamera = rig.presetCamera;
    presetCamera->transform()->SetPosition({100, 0, 0});
    Engine::Camera* main = Make<Engine::Camera>("MainCamera");
    main->gameObject()->SetTag("MainCamera");
    sign->randomPosRatio = Vector2::zero();
    sign->randomForceX = sign->randomForceY = Vector2::zero();
    // Beyond the canvas, so each camera's ray meets the canvas elsewhere.
    target->transform()->SetPosition({3, -1.8f, 20});
    sign->Init(target->transform(), "7", Engine::Color::white());

    rig.presetCamera = nullptr;
    UseRig();
    Step(0.1);
    EXPECT_NEAR(Place().x, 3, 1e-3) << "a rig without a camera: halfway to (3, 0, 20), x scaled by 2";
    Game::ICameraRig::current.Reset();
    Step(0.1);
    EXPECT_NEAR(Place().x, 3, 1e-3) << "no rig";
    rig.presetCamera = presetCamera;
    UseRig();
    Step(0.1);
    EXPECT_NEAR(Place().x, 103, 1e-2) << "the rig's camera, 100 to the right: its ray meets the canvas at 51.5";
}

}  // namespace
