// Rect-layout extensions over a small hierarchy: a surface root, a child pinned to its
// lower-left corner and a centred grandchild.

#include "framework/ui/utils/ExtensionsRectLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ILogHandler.h"
#include "platform/engine/Input.h"
#include "platform/engine/LayoutSurface.h"
#include "platform/engine/RectLayout.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"

using Engine::GameObject;
using Engine::Rect;
using Engine::RectLayout;
using Engine::Vector2;
using Engine::Vector3;
using Framework::UI::ExtensionsRectLayout;

namespace {

void ExpectVector(const Vector2& actual, const Vector2& expected, const std::string& what = "") {
    EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
    EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
}
void ExpectVector(const Vector3& actual, const Vector3& expected, const std::string& what = "") {
    ExpectVector(Vector2(actual), Vector2(expected), what);
    EXPECT_FLOAT_EQ(actual.z, expected.z) << what;
}

// The engine's log lines while it lives.
class EngineLines final : public Engine::ILogHandler {
public:
    EngineLines() { Engine::Debug::SetLogHandler(this); }
    ~EngineLines() override { Engine::Debug::SetLogHandler(nullptr); }
    void LogFormat(Engine::LogType, const Engine::Object*, std::string_view format,
                   std::span<const Base::FormatArg> args) override {
        lines.push_back(Base::Format(format, args));
    }
    void LogException(const std::exception&, const Engine::Object*) override {}
    std::vector<std::string> lines;
};

class ExtensionsRectLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        // The root: 800 x 600 around its centred pivot, at (10, 20), on a layout surface.
        GameObject* r = GameObject::Create("surface");
        r->AddComponent<Engine::LayoutSurface>();
        root = r->AddComponent<RectLayout>();
        root->SetSizeDelta({800, 600});
        r->transform()->SetLocalPosition({10, 20, 0});
        // 200 x 100, pivot and anchors at the root's lower-left corner, 30 and 40 inside it.
        child = Add(root, "child");
        ExtensionsRectLayout::SetPivotAndAnchors(child, {0, 0});
        child->SetSizeDelta({200, 100});
        child->SetAnchoredPosition({30, 40});
        // The defaults: 100 x 100, pivot and anchors centred, at the anchors.
        grandchild = Add(child, "grandchild");
    }
    void TearDown() override { Engine::Runtime::Reset(); }

    static RectLayout* Add(RectLayout* parent, const char* name) {
        GameObject* o = GameObject::Create(name);
        o->SetParent(parent->gameObject());
        auto* layout = o->AddComponent<RectLayout>();
        layout->SetAnchoredPosition({0, 0});
        return layout;
    }

    RectLayout* root = nullptr;
    RectLayout* child = nullptr;
    RectLayout* grandchild = nullptr;
};

TEST_F(ExtensionsRectLayoutTest, ResizingKeepsThePivotInPlace) {
    struct Case {
        Vector2 pivot;
        Rect rect;  // 140 x 60 from 100 x 50
    };
    const std::vector<Case> cases = {{{0, 0}, {0, 0, 140, 60}},            // right and up only
                                     {{0.5f, 0.5f}, {-70, -30, 140, 60}},  // equally on all sides
                                     {{1, 0.25f}, {-140, -15, 140, 60}}};
    for (const Case& c : cases) {
        child->SetPivot(c.pivot);
        child->SetSizeDelta({100, 50});
        const Vector3 before = child->transform()->localPosition();
        ExtensionsRectLayout::SetSize(child, {140, 60});
        EXPECT_EQ(child->rect(), c.rect);
        ExpectVector(child->transform()->localPosition(), before, "the pivot stays");
    }
    ExtensionsRectLayout::SetWidth(child, 90);
    ExtensionsRectLayout::SetHeight(child, 30);
    ExpectVector(ExtensionsRectLayout::GetSize(child), {90, 30});
    EXPECT_FLOAT_EQ(ExtensionsRectLayout::GetAspect(child), 3);
    ExtensionsRectLayout::SetHeight(child, 0);
    EXPECT_EQ(ExtensionsRectLayout::GetAspect(child), 0);
}

TEST_F(ExtensionsRectLayoutTest, CornerSettersPutThatCornerOfTheRectangleAtThePoint) {
    child->SetPivot({0.5f, 0.5f});
    child->SetSizeDelta({100, 50});
    child->transform()->SetLocalPosition({1, 2, 7});
    using Setter = void (*)(RectLayout*, const Vector2&);
    struct Case {
        const char* name;
        Setter set;
        Vector2 local;
    };
    const std::vector<Case> cases = {{"left bottom", &ExtensionsRectLayout::SetLeftBottomPosition, {50, 25}},
                                     {"left top", &ExtensionsRectLayout::SetLeftTopPosition, {50, -25}},
                                     {"right bottom", &ExtensionsRectLayout::SetRightBottomPosition, {-50, 25}},
                                     {"right top", &ExtensionsRectLayout::SetRightTopPosition, {-50, -25}},
                                     {"pivot", &ExtensionsRectLayout::SetPositionOfPivot, {0, 0}}};
    for (const Case& c : cases) {
        c.set(child, {0, 0});
        ExpectVector(child->transform()->localPosition(), {c.local.x, c.local.y, 7}, c.name);
    }
    // With the pivot at the lower-left corner the point is the pivot's.
    child->SetPivot({0, 0});
    ExtensionsRectLayout::SetLeftBottomPosition(child, {5, 6});
    ExpectVector(child->transform()->localPosition(), {5, 6, 7});
}

TEST_F(ExtensionsRectLayoutTest, PositionsCarriedThroughTheHierarchy) {
    // The topmost rect layout: its own anchored position.
    ExpectVector(ExtensionsRectLayout::GetSurfacePosition(root), {10, 20});
    // Then each level adds its anchored position and its pivot's point of its anchors' span.
    ExpectVector(ExtensionsRectLayout::GetSurfacePosition(child), {10 + 30 - 400, 20 + 40 - 300});
    ExpectVector(ExtensionsRectLayout::GetSurfacePosition(grandchild), {-360 + 100, -240 + 50});
    // The parent's pivot inside the rectangle, from the minimum anchor.
    ExpectVector(ExtensionsRectLayout::GetParentPivotInsideMyRect(root), {0.5f, 0.5f});  // no parent
    ExpectVector(ExtensionsRectLayout::GetParentPivotInsideMyRect(child), {400.0f / 200, 300.0f / 100});
    EngineLines log;
    ExpectVector(ExtensionsRectLayout::GetParentPivotInsideMyRect(grandchild, true), {-0.7f, -0.1f});
    ASSERT_EQ(log.lines.size(), 10u);
    EXPECT_EQ(log.lines[4], "x=-0.7");
    EXPECT_EQ(log.lines[9], "y=-0.1");
    ExtensionsRectLayout::GetParentPivotInsideMyRect(grandchild);
    EXPECT_EQ(log.lines.size(), 10u);  // nothing without debug
}

TEST_F(ExtensionsRectLayoutTest, NormalisedPointsAndAbsolutePositions) {
    // The child's world position is (-360, -240); its rectangle runs 200 x 100 from there.
    ExpectVector(ExtensionsRectLayout::NormalizedToPosition(child, {0.5f, 0.5f}), {-260, -190});
    ExpectVector(ExtensionsRectLayout::PositionToNormalized(child, {-260, -190, 5}), {1, 1, 5});
    ExpectVector(ExtensionsRectLayout::NormalizedPositionToLocalPosition(child, {1, 0.5f}), {200, 50});
    ExpectVector(ExtensionsRectLayout::GetAnchorMinPosition(child), {10 - 400, 20 - 300, 0});
    ExpectVector(ExtensionsRectLayout::GetAnchorMaxPosition(grandchild), {-260, -190, 0});
    ExpectVector(ExtensionsRectLayout::GetAnchorMinPosition(root), {0, 0, 0});  // no parent
    // The pointer over the surface: its viewport point times the surface's size.
    GameObject* eye = GameObject::Create("eye");
    eye->SetTag("MainCamera");
    eye->AddComponent<Engine::Camera>();
    Engine::Input::SetMousePosition({Engine::Screen::width() * 0.5f, Engine::Screen::height() * 0.25f, 0});
    ExpectVector(ExtensionsRectLayout::GetMousePositionInSurface(grandchild), {400, 150});
}

TEST_F(ExtensionsRectLayoutTest, SurfacesRectLayoutsAndFilling) {
    EXPECT_EQ(ExtensionsRectLayout::GetLayoutSurface(grandchild), root->gameObject()->GetComponent<Engine::LayoutSurface>());
    EXPECT_EQ(ExtensionsRectLayout::GetLayoutSurfaceRect(grandchild), root);
    GameObject* loose = GameObject::Create("loose");
    auto* alone = loose->AddComponent<RectLayout>();
    EXPECT_EQ(ExtensionsRectLayout::GetLayoutSurface(alone), nullptr);
    EXPECT_EQ(ExtensionsRectLayout::GetLayoutSurfaceRect(alone), nullptr);
    ExpectVector(ExtensionsRectLayout::GetMousePositionInSurface(alone), {0, 0});
    // Only an object whose placement is a rect layout has one.
    EXPECT_EQ(ExtensionsRectLayout::GetRectLayout(loose), alone);
    EXPECT_EQ(ExtensionsRectLayout::GetRectLayout(static_cast<Engine::Component*>(alone)), alone);
    EXPECT_EQ(ExtensionsRectLayout::GetRectLayout(GameObject::Create("plain")), nullptr);
    EXPECT_EQ(ExtensionsRectLayout::GetRectLayout(static_cast<GameObject*>(nullptr)), nullptr);
    Engine::Object::Destroy(loose);
    EXPECT_EQ(ExtensionsRectLayout::GetRectLayout(loose), nullptr);
    // Filling the parent, at the default scale.
    grandchild->transform()->SetLocalScale({2, 3, 4});
    ExtensionsRectLayout::FitIntoParent(grandchild);
    ExtensionsRectLayout::SetDefaultScale(grandchild);
    EXPECT_EQ(grandchild->rect(), Rect(-100, -50, 200, 100));
    ExpectVector(grandchild->transform()->localScale(), {1, 1, 1});
    // Null rect layouts.
    ExtensionsRectLayout::SetSize(nullptr, {1, 1});
    ExtensionsRectLayout::FitIntoParent(nullptr);
    ExpectVector(ExtensionsRectLayout::GetSurfacePosition(nullptr), {0, 0});
    EXPECT_EQ(ExtensionsRectLayout::GetWidth(nullptr), 0);
}

}  // namespace
