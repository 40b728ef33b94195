// The widget kit stand-in: corners by pivot, invalidation and activation, the stretch
// component's styles and copies of the components.

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/widgets/DragScrollComponent.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/StretchComponent.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/WidgetKit.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Widgets;
using Engine::GameObject;
using Engine::Vector3;

namespace {

// Fixture for the widget tests. It builds on the engine fixture, whose Step runs the component
// updates that the stretch tests wait for.
class WidgetsTest : public EngineTests::EngineTest {
protected:
    // Parents the object before the widget is added, so the component joins an object that already
    // has its place in the tree. With a null parent SetParent is not called at all.
    Widget* MakeWidget(const char* name, int w, int h, GameObject* parent = nullptr) {
        GameObject* o = GameObject::Create(name);
        if (parent != nullptr) o->SetParent(parent);
        auto* widget = o->AddComponent<Widget>();
        widget->SetWidth(w);
        widget->SetHeight(h);
        return widget;
    }
};

TEST_F(WidgetsTest, WorldCornersFollowThePivotAndTheTransform) {
    Widget* w = MakeWidget("w", 100, 40);
    w->transform()->SetPosition({10, 20, 0});
    // The bottom-left corner is the position less the pivot's offset within the 100 x 40 box.
    // Center gives 10 - 50 = -40 and 20 - 20 = 0; TopLeft keeps x and gives 20 - 40 = -20.
    struct Case {
        Pivot pivot;
        Vector3 bottomLeft;
    };
    for (const Case c : {Case{Pivot::Center, {-40, 0, 0}}, Case{Pivot::TopLeft, {10, -20, 0}},
                         Case{Pivot::BottomRight, {-90, 20, 0}}, Case{Pivot::Right, {-90, 0, 0}}}) {
        w->SetPivot(c.pivot);
        const auto corners = w->worldCorners();
        // Corners run clockwise: bottom left, top left, top right, bottom right.
        EXPECT_EQ(corners[0], c.bottomLeft);
        EXPECT_EQ(corners[1], c.bottomLeft + Vector3(0, 40, 0));
        EXPECT_EQ(corners[2], c.bottomLeft + Vector3(100, 40, 0));
        EXPECT_EQ(corners[3], c.bottomLeft + Vector3(100, 0, 0));
    }
    w->transform()->SetLocalScale({2, 2, 1});
    w->SetPivot(Pivot::BottomLeft);
    // Scale stretches the size but not the position: 10 + 100 * 2 = 210 and 20 + 40 * 2 = 100.
    EXPECT_EQ(w->worldCorners()[2], Vector3(210, 100, 0));
}

TEST_F(WidgetsTest, InvalidationActivationAndParentNoticesReachTheWidgetsUnderAnObject) {
    Widget* root = MakeWidget("root", 10, 10);
    Widget* child = MakeWidget("child", 10, 10, root->gameObject());
    Widget* hidden = MakeWidget("hidden", 10, 10, child->gameObject());
    hidden->gameObject()->SetActive(false);
    root->Invalidate(true);
    EXPECT_EQ(child->invalidations(), 1);
    // A recursive invalidation reaches inactive objects too, unlike the activation below.
    EXPECT_EQ(hidden->invalidations(), 1);
    child->Invalidate(false);
    // Without the recursive flag only the child itself counts this one, which brings it to 2.
    EXPECT_EQ(hidden->invalidations(), 1);

    WidgetKit::SetActive(root->gameObject(), false);
    EXPECT_FALSE(root->gameObject()->activeSelf());
    // Deactivating invalidates nothing; only switching back on does.
    EXPECT_EQ(root->invalidations(), 1);
    WidgetKit::SetActive(root->gameObject(), true);
    EXPECT_EQ(root->invalidations(), 2);
    // One from the root's recursive call, one from its own call, one from the activation.
    EXPECT_EQ(child->invalidations(), 3);
    EXPECT_EQ(hidden->invalidations(), 1);  // still inactive itself

    WidgetKit::ParentChanged(child->gameObject());
    // The notice starts at the object given and goes down, inactive objects included, so the root
    // above it hears nothing.
    EXPECT_EQ(root->parentChanges(), 0);
    EXPECT_EQ(child->parentChanges(), 1);
    EXPECT_EQ(hidden->parentChanges(), 1);
    root->SetAlpha(0.5f);
    EXPECT_EQ(root->color(), Engine::Color(1, 1, 1, 0.5f));
    root->SetWidth(-3);
    // A negative width is stored as zero.
    EXPECT_EQ(root->width(), 0);
}

TEST_F(WidgetsTest, TheStretchComponentSizesItsWidgetToItsContainerInItsUpdate) {
    // The own widget's ratio is 100 / 20 = 5. Filling takes the full height, 55 * 5 = 275 wide,
    // and may exceed the container; fitting takes the width, 210 / 5 = 42 high, and stays inside.
    // BasedOnHeight uses the height for both sides.
    struct Case {
        StretchStyle style;
        int width;
        int height;
    };
    // Container 200 x 50 with padding (5, 2.5): 210 x 55. Own widget 100 x 20.
    for (const Case c : {Case{StretchStyle::None, 100, 20}, Case{StretchStyle::Horizontal, 210, 20},
                         Case{StretchStyle::Vertical, 100, 55}, Case{StretchStyle::Both, 210, 55},
                         Case{StretchStyle::BasedOnHeight, 55, 55}, Case{StretchStyle::FillKeepingRatio, 275, 55},
                         Case{StretchStyle::FitInternalKeepingRatio, 210, 42}}) {
        Widget* container = MakeWidget("text", 200, 50);
        Widget* own = MakeWidget("background", 100, 20);
        auto* stretch = own->gameObject()->AddComponent<StretchComponent>();
        stretch->SetContainer(container->gameObject());
        // Padding counts on both sides: 200 + 2 * 5 = 210 and 50 + 2 * 2.5 = 55.
        stretch->SetBorderPadding({5, 2.5f});
        stretch->SetStyle(c.style);
        stretch->SetRunOnlyOnce(false);
        Step(0.25);
        EXPECT_EQ(own->width(), c.width) << static_cast<int>(c.style);
        EXPECT_EQ(own->height(), c.height) << static_cast<int>(c.style);
    }
}

TEST_F(WidgetsTest, ARunOnceStretchStopsAfterItsFirstUpdate) {
    Widget* container = MakeWidget("text", 200, 50);
    Widget* own = MakeWidget("background", 100, 20);
    auto* stretch = own->gameObject()->AddComponent<StretchComponent>();
    stretch->SetContainer(container->gameObject());
    stretch->SetStyle(StretchStyle::Both);
    Step(0.25);
    // Running once is the default, since nothing here sets it; the component disables itself after
    // the update.
    EXPECT_FALSE(stretch->enabled());
    container->SetWidth(300);
    Step(0.25);
    // The container is 300 wide by now, but the disabled component no longer follows it.
    EXPECT_EQ(own->width(), 200);
    Engine::Object::Destroy(container->gameObject());
    Step(0.25);
    // Called by hand, because the disabled component would not get here through its update.
    stretch->Apply();  // a container that is gone: nothing
    EXPECT_EQ(own->width(), 200);
}

TEST_F(WidgetsTest, CopiesKeepTheSettingsOfWidgetsPanelsAndDragScrolls) {
    GameObject* templ = GameObject::CreateTemplate("QuorWin_Area");
    auto* widget = templ->AddComponent<Widget>();
    widget->SetDepth(3);
    widget->SetAnchored(true, false);
    auto* panel = templ->AddComponent<Panel>();
    panel->SetDepth(1000);
    panel->SetRect(0, 0, 300, 200);
    panel->SetClipOffset({4, 5});
    // The view lives outside the template, so the copy must point at this same view and not at a
    // duplicate.
    auto* view = GameObject::Create("view")->AddComponent<ScrollView>();
    templ->AddComponent<DragScrollComponent>()->SetScrollView(view);
    GameObject* copy = Engine::Object::Instantiate(templ);
    ASSERT_NE(copy->GetComponent<Widget>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Widget>()->depth(), 3);
    EXPECT_TRUE(copy->GetComponent<Widget>()->isAnchoredHorizontally());
    EXPECT_FALSE(copy->GetComponent<Widget>()->isAnchoredVertically());
    EXPECT_EQ(copy->GetComponent<Panel>()->depth(), 1000);
    EXPECT_EQ(copy->GetComponent<Panel>()->clipRegion(), Engine::Rect(0, 0, 300, 200));
    EXPECT_EQ(copy->GetComponent<Panel>()->clipOffset(), Engine::Vector2(4, 5));
    EXPECT_EQ(copy->GetComponent<DragScrollComponent>()->scrollView(), view);
    Engine::Object::Destroy(view->gameObject());
    Step(0.25);
    // The copy's reference reads as null once the view is destroyed, so callers get no dangling
    // pointer.
    EXPECT_EQ(copy->GetComponent<DragScrollComponent>()->scrollView(), nullptr);
}

}  // namespace
