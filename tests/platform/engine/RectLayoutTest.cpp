// Rect layouts: the rectangle from the anchors, the parent and the size delta; the anchored
// position over the local position; offsets; changes that keep anchored positions below;
// copies.

#include <vector>

#include "platform/engine/LayoutSurface.h"
#include "platform/engine/RectLayout.h"
#include "platform/engine/Transform.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;

namespace EngineTests {
namespace {

void ExpectVector(const Vector2& actual, const Vector2& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
}

class RectLayoutTest : public EngineTest {
protected:
    // A 400 x 200 root layout with its pivot at the lower-left corner, on a layout surface.
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* o = GameObject::Create("root");
        o->AddComponent<LayoutSurface>();
        root = o->AddComponent<RectLayout>();
        root->SetPivot({0, 0});
        root->SetSizeDelta({400, 200});
    }
    // A child rect layout with the defaults, at its anchors' reference point.
    RectLayout* Child(RectLayout* parent, const char* name = "child") {
        GameObject* o = GameObject::Create(name);
        o->SetParent(parent->gameObject());
        auto* layout = o->AddComponent<RectLayout>();
        layout->SetAnchoredPosition({0, 0});
        return layout;
    }
    RectLayout* root = nullptr;
};

TEST_F(RectLayoutTest, TheRectangleSpansTheAnchorsOfTheParentPlusTheSizeDelta) {
    // The defaults: centred pivot and anchors, 100 x 100.
    RectLayout* child = Child(root);
    EXPECT_EQ(child->rect(), Rect(-50, -50, 100, 100));
    EXPECT_EQ(root->rect(), Rect(0, 0, 400, 200));
    struct Case {
        Vector2 anchorMin, anchorMax, sizeDelta, pivot;
        Rect rect;
    };
    const std::vector<Case> cases = {
        {{0, 0}, {1, 1}, {0, 0}, {0.5f, 0.5f}, {-200, -100, 400, 200}},   // fills the parent
        {{0, 0}, {1, 1}, {-20, -10}, {0, 0}, {0, 0, 380, 190}},           // inset
        {{0, 0.5f}, {0.5f, 0.5f}, {10, 30}, {1, 1}, {-210, -30, 210, 30}},  // half the width
    };
    for (const Case& c : cases) {
        child->SetAnchorMin(c.anchorMin);
        child->SetAnchorMax(c.anchorMax);
        child->SetSizeDelta(c.sizeDelta);
        child->SetPivot(c.pivot);
        EXPECT_EQ(child->rect(), c.rect);
    }
    // A rect layout under a plain object spans its size delta alone.
    GameObject* plain = GameObject::Create("plain");
    GameObject* under = GameObject::Create("under");
    under->SetParent(plain);
    RectLayout* lone = under->AddComponent<RectLayout>();
    lone->SetAnchorMax({1, 1});
    EXPECT_EQ(lone->rect(), Rect(-50, -50, 100, 100));
    EXPECT_EQ(lone->parentLayout(), nullptr);
    EXPECT_EQ(child->parentLayout(), root);
}

TEST_F(RectLayoutTest, TheAnchoredPositionIsTheLocalPositionFromTheAnchorReference) {
    RectLayout* child = Child(root);
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({0, 0});
    child->SetAnchoredPosition({30, 40});
    child->transform()->SetLocalPosition({30, 40, 7});
    ExpectVector(child->anchoredPosition(), {30, 40});
    // Anchored at the parent's upper-right corner: (400, 200) is the reference point.
    child->SetAnchorMin({1, 1});
    child->SetAnchorMax({1, 1});
    ExpectVector(child->anchoredPosition(), {30, 40});  // kept
    EXPECT_EQ(child->transform()->localPosition(), Vector3(430, 240, 7));
    child->SetAnchoredPosition({-10, 0});
    EXPECT_EQ(child->transform()->localPosition(), Vector3(390, 200, 7));
    // Stretching anchors refer to the span interpolated at the pivot.
    child->SetAnchorMin({0, 0});
    child->SetPivot({0.25f, 0.5f});
    child->SetAnchoredPosition({0, 0});
    EXPECT_EQ(child->transform()->localPosition(), Vector3(100, 100, 7));
}

TEST_F(RectLayoutTest, OffsetsMoveOneCornerAndLeaveTheOther) {
    RectLayout* child = Child(root);
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({1, 1});
    child->SetSizeDelta({0, 0});
    ExpectVector(child->offsetMin(), {0, 0});
    ExpectVector(child->offsetMax(), {0, 0});
    child->SetOffsetMin({10, 20});
    ExpectVector(child->offsetMin(), {10, 20});
    ExpectVector(child->offsetMax(), {0, 0});
    EXPECT_EQ(child->rect(), Rect(-195, -90, 390, 180));
    child->SetOffsetMax({-30, -40});
    ExpectVector(child->offsetMin(), {10, 20});
    ExpectVector(child->offsetMax(), {-30, -40});
    ExpectVector(child->sizeDelta(), {-40, -60});
    // The pivot sits in the middle of the inset rectangle: x from 10 to 370, y from 20 to 160.
    EXPECT_EQ(child->transform()->localPosition(), Vector3(190, 90, 0));
}

TEST_F(RectLayoutTest, ResizingAParentKeepsTheAnchoredPositionsBelowIt) {
    RectLayout* panel = Child(root, "panel");
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 1});
    panel->SetSizeDelta({0, 0});
    RectLayout* corner = Child(panel, "corner");
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    corner->SetAnchoredPosition({-5, -5});
    EXPECT_EQ(corner->transform()->localPosition(), Vector3(195, 95, 0));
    // The root grows: the stretching panel follows, the corner stays at its anchor.
    root->SetSizeDelta({600, 300});
    EXPECT_EQ(panel->rect(), Rect(-300, -150, 600, 300));
    ExpectVector(corner->anchoredPosition(), {-5, -5});
    EXPECT_EQ(corner->transform()->localPosition(), Vector3(295, 145, 0));
}

TEST_F(RectLayoutTest, CopiesKeepTheLayoutSettings) {
    root->SetAnchorMin({0.1f, 0.2f});
    root->SetAnchorMax({0.3f, 0.4f});
    GameObject* copy = Object::Instantiate(root->gameObject());
    auto* layout = copy->GetComponent<RectLayout>();
    ASSERT_NE(layout, nullptr);
    EXPECT_NE(copy->GetComponent<LayoutSurface>(), nullptr);
    ExpectVector(layout->pivot(), {0, 0});
    ExpectVector(layout->anchorMin(), {0.1f, 0.2f});
    ExpectVector(layout->anchorMax(), {0.3f, 0.4f});
    ExpectVector(layout->sizeDelta(), {400, 200});
}

}  // namespace
}  // namespace EngineTests
