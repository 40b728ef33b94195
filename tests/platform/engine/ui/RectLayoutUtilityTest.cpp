// Screen points in a rect layout's own space, over the screen and through a camera.

#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectLayout.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectLayoutUtility.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;
using Engine::UI::RectLayoutUtility;

namespace {

// Converts screen points to a layout's local points and back to a placement, first with no camera,
// where screen and world coordinates coincide, then through an orthographic one. The fixture fixes
// the screen at 800 by 600, so its middle is at (400, 300) and the camera test can count pixels
// from there. Layout supplies the rectangle that the tests then move, scale or turn.
class RectLayoutUtilityTest : public EngineTests::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(800, 600);
    }
    void TearDown() override {
        // The screen's size is shared by the whole program, so it is set again here; otherwise 800
        // by 600 would carry over into later tests.
        Screen::SetSize(1920, 1080);
        EngineTest::TearDown();
    }
    // A 200 × 100 layout, pivot in its middle, at the position.
    RectLayout* Layout(const Vector3& position) {
        GameObject* o = GameObject::Create("Pad");
        auto* layout = o->AddComponent<RectLayout>();
        layout->SetSizeDelta({200, 100});
        o->transform()->SetPosition(position);
        return layout;
    }
};

TEST_F(RectLayoutUtilityTest, OverTheScreenAScreenPointIsAPointOfTheLayoutsPlane) {
    RectLayout* layout = Layout({100, 50, 0});
    struct Case {
        Vector2 screen;
        Vector2 local;
        bool inside;
    };
    // The layout covers 0 to 200 across and 0 to 100 up. Its corner at (0, 0) still counts as
    // inside, while one pixel beyond an edge, at x = 201 or y = -1, does not. The conversion
    // succeeds outside the rectangle as well, since it only needs the layout's plane.
    for (const Case& c : {Case{{150, 60}, {50, 10}, true}, Case{{100, 50}, {0, 0}, true}, Case{{201, 50}, {101, 0}, false},
                          Case{{0, 0}, {-100, -50}, true}, Case{{0, -1}, {-100, -51}, false}}) {
        Vector2 local;
        ASSERT_TRUE(RectLayoutUtility::ScreenPointToLocalPointInRectangle(*layout, c.screen, nullptr, local));
        EXPECT_EQ(local, c.local);
        EXPECT_EQ(RectLayoutUtility::RectangleContainsScreenPoint(*layout, c.screen, nullptr), c.inside);
    }
    layout->transform()->SetLocalScale({2, 2, 1});
    Vector2 local;
    // The point is (50, 10) away from the pivot; divided by the scale of 2 that makes (25, 5).
    ASSERT_TRUE(RectLayoutUtility::ScreenPointToLocalPointInRectangle(*layout, {150, 60}, nullptr, local));
    EXPECT_EQ(local, Vector2(25, 5)) << "the layout's own space is scaled with its object";
}

TEST_F(RectLayoutUtilityTest, ThroughACameraThePointIsWhereItsRayMeetsTheLayout) {
    RectLayout* layout = Layout({0, 0, 10});
    GameObject* eye = GameObject::Create("Camera");
    auto* camera = eye->AddComponent<Camera>();
    camera->SetOrthographic(true);
    // The orthographic size is half the height of the view, so 600 units cover 600 pixels.
    camera->SetOrthographicSize(300);  // one world unit per pixel
    Vector2 local;
    ASSERT_TRUE(RectLayoutUtility::ScreenPointToLocalPointInRectangle(*layout, {400 + 30, 300 - 20}, camera, local));
    EXPECT_NEAR(local.x, 30, 1e-3);
    EXPECT_NEAR(local.y, -20, 1e-3);

    layout->transform()->SetPosition({0, 0, -10});
    EXPECT_FALSE(RectLayoutUtility::ScreenPointToLocalPointInRectangle(*layout, {400, 300}, camera, local))
        << "a layout behind the camera";
    // Turned by 90 degrees, the layout's plane runs along the line of sight, so there is no single
    // point to return.
    layout->transform()->SetEulerAngles({0, 90, 0});
    EXPECT_FALSE(RectLayoutUtility::ScreenPointToLocalPointInRectangle(*layout, {400, 300}, nullptr, local))
        << "a layout seen edge on";
}

TEST_F(RectLayoutUtilityTest, PlacedAtAScreenPointThePivotStandsUnderIt) {
    RectLayout* flat = Layout({100, 50, 5});
    ASSERT_TRUE(RectLayoutUtility::PlaceAtScreenPoint(*flat, {300, 200}, nullptr));
    EXPECT_EQ(flat->transform()->position(), Vector3(300, 200, 5)) << "over the screen the depth stays";
    Vector2 local;
    ASSERT_TRUE(RectLayoutUtility::ScreenPointToLocalPointInRectangle(*flat, {300, 200}, nullptr, local));
    EXPECT_EQ(local, Vector2(0, 0));

    RectLayout* edgeOn = Layout({100, 50, 0});
    edgeOn->transform()->SetEulerAngles({0, 90, 0});
    EXPECT_FALSE(RectLayoutUtility::PlaceAtScreenPoint(*edgeOn, {300, 200}, nullptr));
    EXPECT_EQ(edgeOn->transform()->position(), Vector3(100, 50, 0)) << "a layout seen edge-on stays where it is";
}

TEST_F(RectLayoutUtilityTest, AnImageIsAsWideAsItsLayout) {
    auto* image = Layout({})->gameObject()->AddComponent<UI::Image>();
    EXPECT_EQ(image->width(), 200);
    // An image on an object without a rect layout has a width of 0.
    EXPECT_EQ(GameObject::Create("Bare")->AddComponent<UI::Image>()->width(), 0);
}

}  // namespace
