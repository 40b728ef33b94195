// Camera projections and conversions, the main camera, and the screen's safe area.

#include <gtest/gtest.h>

#include "platform/base/Exception.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;

namespace {

// Pins the conversions between world, viewport and screen to numbers worked out by hand, often in
// both directions. Each test starts on an 800 by 600 screen, so the aspect is 4/3 until the
// camera's rectangle or the screen changes. Cameras come from Make and look along +z from the
// origin until they are placed. In viewport and screen points z is the distance in front of the
// camera, which is what lets such a point be turned back into a world point. The later tests swap
// the projection matrix or change placement and settings step by step, and check that the answers
// follow.
class CameraTest : public EngineTests::EngineTest {
protected:
    // The base set-up resets the runtime, so the screen size is set after it.
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(800, 600);
    }
    // Puts back the size and the safe area, so that a test run later in the same process does not
    // inherit this screen.
    void TearDown() override {
        Screen::SetSize(1920, 1080);
        Screen::ResetSafeArea();
        EngineTest::TearDown();
    }
    // Hides the fixture's Make template, so inside these tests a plain Make takes the projection
    // kind and not a component type and a name.
    Camera* Make(bool orthographic) {
        GameObject* o = GameObject::Create("Camera");
        auto* c = o->AddComponent<Camera>();
        c->SetOrthographic(orthographic);
        return c;
    }
};

// The default tolerance suits screen coordinates in the hundreds, where float rounding is larger
// than around the origin.
void ExpectCameraNear(const Vector3& got, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(got.x, expected.x, tolerance);
    EXPECT_NEAR(got.y, expected.y, tolerance);
    EXPECT_NEAR(got.z, expected.z, tolerance);
}

TEST_F(CameraTest, AnOrthographicCameraMapsItsHalfHeightToTheScreenEdges) {
    Camera* camera = Make(true);
    camera->SetOrthographicSize(3);
    camera->transform()->SetPosition({10, 20, -5});
    // Aspect 800 / 600: the view is 8 wide and 6 high around (10, 20).
    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    // The point (14, 23, 0) is 4 right of and 3 above the camera, hence the top right corner at
    // (800, 600); its z of 5 is the distance from the camera at -5. The point at z = 2 is 7 away,
    // and that depth does not shift it on the screen.
    for (const Case c : {Case{{10, 20, 0}, {400, 300, 5}}, Case{{14, 23, 0}, {800, 600, 5}},
                         Case{{6, 17, 2}, {0, 0, 7}}, Case{{12, 20, 0}, {600, 300, 5}}}) {
        ExpectCameraNear(camera->WorldToScreenPoint(c.world), c.screen);
        ExpectCameraNear(camera->ScreenToWorldPoint(c.screen), c.world);
    }
    // Orthographic rays are parallel: the screen position moves the origin, here 2 units right of
    // the camera, and leaves the direction alone. The ray starts on the near plane, not at the
    // camera.
    const Ray ray = camera->ScreenPointToRay({600, 300, 0});
    ExpectCameraNear(ray.direction, {0, 0, 1});
    ExpectCameraNear(ray.origin, {12, 20, -5 + camera->nearClipPlane()});
}

TEST_F(CameraTest, APerspectiveCameraProjectsThroughItsFieldOfView) {
    Camera* camera = Make(false);
    camera->SetFieldOfView(90);  // at distance d the view is 2d high
    struct Case {
        Vector3 world;
        Vector3 viewport;
    };
    // At distance 10 the view is 20 high, so y = 10 is the top edge and y = -5 a quarter of the
    // way up. At distance 5 it is 10 high and 13.33 wide, so x = 10 gives 0.5 + 10 / 13.33 = 1.25:
    // points outside the view are not clamped.
    for (const Case c : {Case{{0, 0, 10}, {0.5f, 0.5f, 10}}, Case{{0, 10, 10}, {0.5f, 1, 10}},
                         Case{{0, -5, 10}, {0.5f, 0.25f, 10}}, Case{{10, 0, 5}, {1.25f, 0.5f, 5}}}) {
        ExpectCameraNear(camera->WorldToViewportPoint(c.world), c.viewport);
        ExpectCameraNear(camera->ViewportToWorldPoint(c.viewport), c.world);
    }
    // The top edge of a 90 degree view rises at 45 degrees, so on the near plane, 0.3 ahead, the
    // ray is also 0.3 up.
    const Ray ray = camera->ViewportPointToRay({0.5f, 1, 0});
    ExpectCameraNear(ray.direction, Vector3(0, 1, 1) / std::sqrt(2.0f));
    ExpectCameraNear(ray.origin, {0, 0.3f, 0.3f});
}

TEST_F(CameraTest, ConversionsFollowTheCameraPlacementAndViewportRectangle) {
    Camera* camera = Make(false);
    camera->transform()->SetPosition({1, 2, 3});
    camera->transform()->SetEulerAngles({0, 90, 0});  // looks along +x
    camera->SetRect({0.5f, 0, 0.5f, 1});              // the right half of the screen
    EXPECT_EQ(camera->pixelRect(), Rect(400, 0, 400, 600));
    EXPECT_EQ(camera->pixelWidth(), 400);
    // The aspect follows the camera's own pixel rectangle, not the whole screen.
    EXPECT_FLOAT_EQ(camera->aspect(), 400.0f / 600.0f);
    // The point lies 10 straight ahead, so it falls in the middle of the right half: 400 + 200 =
    // 600 across.
    ExpectCameraNear(camera->WorldToScreenPoint({11, 2, 3}), {600, 300, 10});
    // Viewport coordinates are fractions of the camera's rectangle: (600 - 400) / 400 = 0.5 across
    // and 150 / 600 = 0.25 up, with the depth passed through.
    ExpectCameraNear(camera->ScreenToViewportPoint({600, 150, 4}), {0.5f, 0.25f, 4});
    ExpectCameraNear(camera->ViewportToScreenPoint({0.5f, 0.25f, 4}), {600, 150, 4});
    // The two matrices must be inverses of each other, so their product is the identity.
    const Matrix4x4 round = camera->worldToCameraMatrix() * camera->cameraToWorldMatrix();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(round(i, j), i == j ? 1 : 0, 1e-5f);
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledActiveOneTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* untagged = Make(false);
    // Created before the second one, which decides the choice while both carry the tag.
    Camera* first = Make(false);
    Camera* second = Make(false);
    first->gameObject()->SetTag("MainCamera");
    second->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->gameObject()->SetActive(false);
    // The untagged camera is still enabled and active here, yet it is not taken as a fallback.
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_TRUE(untagged->gameObject()->CompareTag("Untagged"));
}

TEST_F(CameraTest, TheSafeAreaIsTheWholeScreenUntilSet) {
    // With no area set, the answer is taken from the size given in SetUp.
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 800, 600));
    Screen::SetSafeArea({0, 40, 800, 520});
    EXPECT_EQ(Screen::safeArea(), Rect(0, 40, 800, 520));
    EXPECT_THROW(Screen::SetSafeArea({0, 0, -1, 10}), Base::ArgumentOutOfRangeException);
    Screen::SetDpi(326);
    EXPECT_FLOAT_EQ(Screen::dpi(), 326);
}

}  // namespace

TEST_F(CameraTest, ASetProjectionMatrixRulesEveryConversionUntilItIsReset) {
    Camera* camera = Make(false);  // perspective by its settings
    const float aspect = 800.0f / 600.0f;
    // Half the height is 4 and half the width 5.33, unlike anything the camera's own settings
    // would give, so a conversion that ignored the matrix would show.
    const Matrix4x4 ortho = Matrix4x4::Ortho(-4 * aspect, 4 * aspect, -4, 4, 0.3f, 100);
    camera->SetProjectionMatrix(ortho);
    EXPECT_TRUE(camera->hasProjectionMatrix());
    EXPECT_EQ(camera->projectionMatrix(), ortho);
    // Orthographic now: a point four units up is on the top edge at any depth.
    for (float depth : {1.0f, 10.0f, 50.0f}) {
        ExpectCameraNear(camera->WorldToScreenPoint({0, 4, depth}), {400, 600, depth});
        ExpectCameraNear(camera->ScreenToWorldPoint({400, 600, depth}), {0, 4, depth});
    }
    // The right edge in the middle of the height: parallel to the view and 5.33 to the side,
    // starting at the near distance of the matrix.
    const Ray straight = camera->ScreenPointToRay({800, 300, 0});
    ExpectCameraNear(straight.direction, {0, 0, 1});
    ExpectCameraNear(straight.origin, {4 * aspect, 0, 0.3f});

    camera->ResetProjectionMatrix();
    EXPECT_FALSE(camera->hasProjectionMatrix());
    // Equal to the matrix of an untouched camera: a 60 degree field with planes at 0.3 and 1000.
    // At distance 5 half the view is 5 * tan(30) = 2.89 high, so a point 4 up lies off the screen.
    EXPECT_EQ(camera->projectionMatrix(), Matrix4x4::Perspective(60, aspect, 0.3f, 1000));
    EXPECT_GT(camera->WorldToScreenPoint({0, 4, 5}).y, 600.0f);  // perspective again: beyond the edge at 5
}

TEST_F(CameraTest, ABlendOfBothProjectionsConvertsBackAndForthThroughTheSameMatrix) {
    Camera* camera = Make(false);
    camera->transform()->SetPosition({1, 2, -3});
    const float aspect = 800.0f / 600.0f;
    const Matrix4x4 ortho = Matrix4x4::Ortho(-10 * aspect, 10 * aspect, -10, 10, 0.3f, 100);
    const Matrix4x4 perspective = Matrix4x4::Perspective(60, aspect, 0.3f, 100);
    // Seven parts orthographic to three parts perspective: the rays are neither parallel nor do
    // they meet at the camera's position, so the conversions have to work from the matrix itself.
    Matrix4x4 blend;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) blend(r, c) = ortho(r, c) + (perspective(r, c) - ortho(r, c)) * 0.3f;
    camera->SetProjectionMatrix(blend);
    for (const Vector3& point : {Vector3{1, 2, 5}, Vector3{-3, 4, 20}, Vector3{6, -1, 40}}) {
        const Vector3 screen = camera->WorldToScreenPoint(point);
        ExpectCameraNear(camera->ScreenToWorldPoint(screen), point, 2e-3f);
        const Ray ray = camera->ScreenPointToRay(screen);
        const Vector3 toPoint = point - ray.origin;
        // With a direction of length one, the length of this cross product is the distance from
        // the point to the ray's line.
        const Vector3 across = Vector3::Cross(toPoint, ray.direction);
        EXPECT_NEAR(across.magnitude(), 0.0f, 2e-3f);  // the ray passes through the point
    }
}

// A camera answers again and again from the last placement and settings it was asked with;
// after any change it answers as a camera made afresh with the new ones, to the bit.
TEST_F(CameraTest, ConversionsAfterEveryChangeMatchAFreshCameraToTheBit) {
    struct Change {
        const char* name;
        void (*apply)(Camera&, GameObject& parent);
    };
    // Changes are not undone, so each row builds on those before it. The order matters: the field
    // of view is changed while the camera is still perspective and the size once it is
    // orthographic, since each counts only in its own mode.
    const Change changes[] = {
        {"moved", [](Camera& c, GameObject&) { c.transform()->SetPosition({1, 2, -7}); }},
        {"turned", [](Camera& c, GameObject&) { c.transform()->SetRotation(Quaternion::Euler(10, 35, 0)); }},
        {"its parent moved", [](Camera&, GameObject& parent) { parent.transform()->SetPosition({-3, 0.5f, 2}); }},
        {"its parent turned", [](Camera&, GameObject& parent) { parent.transform()->SetRotation(Quaternion::Euler(0, -20, 5)); }},
        {"a wider field", [](Camera& c, GameObject&) { c.SetFieldOfView(75); }},
        {"orthographic", [](Camera& c, GameObject&) { c.SetOrthographic(true); }},
        {"a taller size", [](Camera& c, GameObject&) { c.SetOrthographicSize(9); }},
        {"a narrower rectangle", [](Camera& c, GameObject&) { c.SetRect({0, 0, 0.5f, 1}); }},
        {"a smaller screen", [](Camera&, GameObject&) { Screen::SetSize(640, 640); }},
    };
    GameObject* parent = GameObject::Create("Rig");
    Camera* camera = Make(false);
    camera->transform()->SetParent(parent->transform());
    const Vector3 points[] = {{0, 0, 10}, {3, -2, 25}, {-4, 1, 5}};
    for (const Change& change : changes) {
        // Asks before the change, so that an answer kept from the old state would be in place to
        // be wrongly reused.
        for (const Vector3& p : points) (void)camera->WorldToScreenPoint(p);
        change.apply(*camera, *parent);
        Camera* fresh = Make(camera->orthographic());
        // The fresh camera has no parent, so it takes the world placement, which already includes
        // the rig's movement.
        fresh->transform()->SetPositionAndRotation(camera->transform()->position(), camera->transform()->rotation());
        fresh->SetFieldOfView(camera->fieldOfView());
        fresh->SetOrthographicSize(camera->orthographicSize());
        fresh->SetRect(camera->rect());
        for (const Vector3& p : points) {
            const Vector3 got = camera->WorldToScreenPoint(p);
            const Vector3 expected = fresh->WorldToScreenPoint(p);
            // Exact equality on purpose: a tolerance could hide a value worked out along another
            // path.
            EXPECT_EQ(got.x, expected.x) << change.name;
            EXPECT_EQ(got.y, expected.y) << change.name;
            EXPECT_EQ(got.z, expected.z) << change.name;
        }
        Object::Destroy(fresh->gameObject());
    }
}
