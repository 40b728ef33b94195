// The event camera's pointer cast every frame and its cast at a given point.

#include <gtest/gtest.h>

#include "platform/engine/BoxCollider.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/EventCamera.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;
using Widgets::EventCamera;

namespace {

// Drives the pointer cast from scripted input against two box colliders, one on each side of the
// screen centre. The fixture builds the screen, an orthographic camera carrying the event camera,
// and both boxes, so each test starts from the same scene. A test sets the mouse or the touches,
// runs a frame with Step, and then reads the stored last hit. The second test also casts directly
// at a point, which must leave that stored hit alone.
class EventCameraTest : public EngineTests::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(200, 100);
        GameObject* eye = GameObject::Create("eye");
        auto* camera = eye->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(50);  // one world unit per pixel, centre at (100, 50)
        eye->AddComponent<EventCamera>();
        left = Box("left", -50);
        right = Box("right", 50);
    }
    BoxCollider* Box(const char* name, float x) {
        GameObject* o = GameObject::Create(name);
        // With the screen centre at pixel 100, world x of -50 lands on pixel 50 and 50 on pixel
        // 150, the points the tests aim at.
        o->transform()->SetPosition({x, 0, 10});
        o->transform()->SetLocalScale({20, 20, 1});
        return o->AddComponent<BoxCollider>();
    }
    BoxCollider* left = nullptr;
    BoxCollider* right = nullptr;
};

TEST_F(EventCameraTest, KeepsTheHitUnderThePointerOfTheLastFrame) {
    Input::SetMousePosition({50, 50, 0});
    Step();
    EXPECT_EQ(EventCamera::lastHit().collider, left);
    // The mouse still rests over the left box, so a hit on the right one shows that a touch takes
    // precedence as the pointer.
    Input::SetTouches({Touch(0, {150, 50}, TouchPhase::Began)});
    Step();
    EXPECT_EQ(EventCamera::lastHit().collider, right);
    Engine::FindObjectOfType<EventCamera>()->SetEnabled(false);  // no new cast
    Object::Destroy(right->gameObject());
    Step();
    EXPECT_EQ(EventCamera::lastHit().collider, nullptr);  // a destroyed collider is no hit
    Engine::FindObjectOfType<EventCamera>()->SetEnabled(true);
    Input::SetTouches({});
    // With the touches cleared the mouse counts again. Pixel (100, 90) is world (0, 40), which is
    // clear of the left box.
    Input::SetMousePosition({100, 90, 0});
    Step();
    EXPECT_EQ(EventCamera::lastHit().collider, nullptr);
}

TEST_F(EventCameraTest, CastsAtAGivenPointWithoutChangingTheLastHit) {
    Input::SetMousePosition({50, 50, 0});
    Step();
    RaycastHit hit;
    EXPECT_TRUE(EventCamera::Raycast({150, 50, 0}, hit));
    EXPECT_EQ(hit.collider, right);
    EXPECT_EQ(EventCamera::lastHit().collider, left);
}

}  // namespace
