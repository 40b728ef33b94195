// Collider lookups into shared lists, the touch record and the custom screen ray.

#include <cmath>

#include "framework/util/EngineHelper.h"
#include "framework/util/GetComponentHelper.h"
#include "framework/util/TouchInfo.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "tests/core/UpdateLoopFixture.h"

using Engine::BoxCollider;
using Engine::GameObject;
using Engine::Vector3;
using Framework::GetComponentHelper;

namespace {

class ColliderLookupTest : public UpdateLoopTests::UpdateLoopTest {};

TEST_F(ColliderLookupTest, LookupsFillTheSharedListsWithTheActiveSubtreesColliders) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child");
    GameObject* hidden = GameObject::Create("hidden");
    child->SetParent(root);
    hidden->SetParent(root);
    auto* own = root->AddComponent<BoxCollider>();
    auto* below = child->AddComponent<BoxCollider>();
    hidden->AddComponent<BoxCollider>();
    hidden->SetActive(false);

    auto& list = GetComponentHelper::GetComponentsInChildren_BoxCollider(root);
    EXPECT_EQ(&list, &GetComponentHelper::BoxCollider_list());
    EXPECT_EQ(list, (std::vector<BoxCollider*>{own, below}));
    EXPECT_EQ(GetComponentHelper::GetComponent_BoxCollider(child->transform()), below);
    EXPECT_EQ(list, (std::vector<BoxCollider*>{below}));  // refilled by the next lookup
    EXPECT_EQ(GetComponentHelper::GetComponent_Collider(root), own);
    EXPECT_EQ(GetComponentHelper::GetComponent_Collider(GameObject::Create("bare")), nullptr);
    EXPECT_EQ(GetComponentHelper::GetComponent_BoxCollider(static_cast<GameObject*>(nullptr)), nullptr);
    EXPECT_TRUE(GetComponentHelper::GetComponentsInChildren_BoxCollider(nullptr).empty());
}

TEST_F(ColliderLookupTest, ATouchMeasuresItsDurationInScaledGameTime) {
    Frames(2);
    Framework::TouchInfo touch({10, 20, 0});
    EXPECT_EQ(touch.StartPos, touch.CurrentPos);
    EXPECT_EQ(touch.TouchPhase, Engine::TouchPhase::Began);
    Frames(6);
    EXPECT_FLOAT_EQ(touch.TouchDuration(), 1.5f);
}

TEST_F(ColliderLookupTest, TheCustomScreenRayMatchesTheCamerasOwn) {
    Engine::Screen::SetSize(800, 600);
    auto* camera = GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->transform()->SetPosition({1, 2, -10});
    camera->transform()->SetEulerAngles({10, 20, 0});
    for (const bool orthographic : {false, true}) {
        camera->SetOrthographic(orthographic);
        for (const Vector3 screen : {Vector3(400, 300, 0), Vector3(0, 0, 5), Vector3(700, 100, 0)}) {
            const Engine::Ray ours = Framework::EngineHelper::CustomScreenPointToRay(camera, screen);
            const Engine::Ray engine = camera->ScreenPointToRay(screen);
            EXPECT_NEAR((ours.origin - engine.origin).magnitude(), 0, 1e-3f);
            EXPECT_NEAR((ours.direction - engine.direction).magnitude(), 0, 1e-4f);
            EXPECT_NEAR(ours.direction.magnitude(), 1, 1e-5f);
        }
    }
    const Engine::Ray centre = Framework::EngineHelper::CustomScreenPointToRay(camera, {400, 300, 0});
    const Vector3 forward = camera->transform()->rotation() * Vector3(0, 0, 1);
    EXPECT_NEAR((centre.direction - forward).magnitude(), 0, 1e-4f);
    EXPECT_EQ(Framework::EngineHelper::CustomScreenPointToRay(nullptr, {1, 1, 0}).direction, Vector3());
    Engine::Screen::SetSize(1920, 1080);
}

}  // namespace
