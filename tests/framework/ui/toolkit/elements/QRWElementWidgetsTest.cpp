// Widget sync of the layout pass (activation, colour, size, panel, collider, position,
// stretch) and the depths of widgets, siblings and templates.

#include <gtest/gtest.h>

#include <limits>

#include "ElementFixture.h"
#include "platform/engine/Resources.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/StretchComponent.h"
#include "platform/widgets/Widget.h"

using namespace ElementTesting;
using namespace Framework;

namespace {

class QRWElementWidgetsTest : public ElementFixture {};

}  // namespace

TEST_F(QRWElementWidgetsTest, ThePassPushesTheElementIntoItsWidgets) {
    // The fractional size shows what each receiver does with it. The widget holds whole numbers,
    // so 10.9 by 40.5 becomes 10 by 40, cut and not rounded, while the panel's clip region keeps
    // 10.9.
    auto m = Leaf("e", 12, -4, 10.9f, 40.5f);
    m->Color = "#ff0000";
    m->Opacity = 0.5f;
    m->ZRotation = 90;
    auto e = Child(m);
    e->AddPanel();
    window->Update();
    Widgets::Widget* w = e->Widget();
    EXPECT_EQ(w->width(), 10);
    EXPECT_EQ(w->height(), 40);
    EXPECT_FLOAT_EQ(w->color().r, 1);
    EXPECT_FLOAT_EQ(w->color().g, 0);
    EXPECT_FLOAT_EQ(w->alpha(), 0.5f);
    EXPECT_GT(w->invalidations(), 0);
    Widgets::Panel* p = e->SceneObjectPanel();
    EXPECT_FLOAT_EQ(p->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(p->clipRegion().width, 10.9f);
    Engine::Transform* t = e->SceneObject()->transform();
    EXPECT_FLOAT_EQ(t->localPosition().x, 12);
    EXPECT_FLOAT_EQ(t->localPosition().y, -4);
    EXPECT_NEAR(t->localEulerAngles().z, 90, 1e-3);

    // A kit-anchored axis keeps the kit's size.
    w->SetAnchored(true, false);
    // 77 differs from the element's width of 10.9, so finding it after the pass proves that the
    // anchored width was left alone. The height is not anchored and still takes the new 20.
    w->SetWidth(77);
    e->Height = 20;
    window->Update();
    EXPECT_EQ(w->width(), 77);
    EXPECT_EQ(w->height(), 20);

    // Hidden while its object was switched on behind its back: the next pass switches it off.
    e->SetVisible(false);
    e->SceneObject()->SetActive(true);
    window->Update();
    EXPECT_FALSE(e->SceneObject()->activeSelf());
}

TEST_F(QRWElementWidgetsTest, AWidgetSizeBeyondTheIntRangeIsClampedToIt) {
    // Converting a float outside the int range is undefined in C++, so the bounds have to be
    // applied before the cast. Floats just below 2^31 lie 128 apart, which is why 2147483000 is
    // held as 2147483008 and comes out as that. NaN ends as 0.
    constexpr int most = std::numeric_limits<int>::max();
    struct Case {
        float width, height;
        int widgetWidth, widgetHeight;
    } cases[] = {
        {3e9f, 1e30f, most, most},
        {-3e9f, 2147483000.0f, 0, 2147483008},  // a negative size is none; the float just below the range stays
        {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(), most, 0},
    };
    for (const Case& c : cases) {
        auto e = Child(Leaf("e", 0, 0, c.width, c.height));
        window->Update();
        EXPECT_EQ(e->Widget()->width(), c.widgetWidth) << c.width;
        EXPECT_EQ(e->Widget()->height(), c.widgetHeight) << c.height;
    }
}

TEST_F(QRWElementWidgetsTest, TheColliderFollowsTheToleranceAndAnimationsKeepThePosition) {
    auto m = Leaf("e", 5, 5, 100, 40);
    m->TouchTolerance = 1.5f;
    auto e = Child(m);
    e->AddBoxCollider();
    window->Update();
    ASSERT_NE(e->Collider(), nullptr);
    // The collider is the size times the tolerance: 100 by 40 at 1.5 gives 150 by 60.
    EXPECT_FLOAT_EQ(e->Collider()->size().x, 150);
    EXPECT_FLOAT_EQ(e->Collider()->size().y, 60);

    // Animating takes effect at once: interaction and collider go off without a pass. From here
    // the animation owns the position, so the pass below must not pull x from 300 back to 5 until
    // the animation has ended.
    e->SetIsAnimating(true);
    EXPECT_FALSE(e->UserInteractionEnabled());
    EXPECT_FALSE(e->Collider()->enabled());
    e->SceneObject()->transform()->SetLocalPosition({300, 200, 0});
    window->Update();
    EXPECT_FLOAT_EQ(e->SceneObject()->transform()->localPosition().x, 300);
    e->OnAnimationEnd();
    window->Update();
    EXPECT_FLOAT_EQ(e->SceneObject()->transform()->localPosition().x, 5);
    EXPECT_TRUE(e->Collider()->enabled());

    // A window whose interaction is off disables its elements' colliders.
    window->SetUserInteractionEnabled(false);
    EXPECT_FALSE(e->Collider()->enabled());
}

TEST_F(QRWElementWidgetsTest, StretchFollowsADescendant) {
    auto m = Box("e", {Leaf("bg", 0, 0, 10, 10)}, 50, 50);
    m->StretchId = "bg";
    m->StretchStyle = QRWStretch::Horizontal;
    window = Window(Box("w"));
    auto e = std::dynamic_pointer_cast<QRWContainer>(window->AddChild(m));
    // The style is changed after the element was made from a Horizontal model and before the first
    // pass. The component ends up Vertical, so the pass reads the element and not the model.
    e->StretchStyle = QRWStretch::Vertical;
    e->BorderXPadding = 4;
    window->Update();
    Widgets::StretchComponent* s = e->GetStretchComponent();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->container(), e->FindChild(0)->SceneObject());
    EXPECT_EQ(s->style(), Widgets::StretchStyle::Vertical);
    EXPECT_FALSE(s->runOnlyOnce());
    EXPECT_FLOAT_EQ(s->borderPadding().x, 4);
    // Clearing the id drops the component at once, with no pass in between.
    e->SetStretchId(std::nullopt);
    EXPECT_EQ(e->GetStretchComponent(), nullptr);
}

TEST_F(QRWElementWidgetsTest, SiblingAndSubtreeDepths) {
    // w: a (plain), c (container whose child reaches deeper), s (plain).
    window = Window(Box("w", {Leaf("a"), Box("c", {Leaf("c1"), Leaf("c2"), Leaf("c3")}), Leaf("s")}));
    window->Update();
    std::shared_ptr<QRWElement> a = window->FindChild(0), s = window->FindChild(2);
    auto c = std::dynamic_pointer_cast<QRWContainer>(window->FindChild(1));
    // With a at depth d, c is at d+1, and both c1 and s are at d+2: a later sibling may share a
    // depth with the inside of an earlier subtree.
    EXPECT_EQ(c->Depth, a->Depth + 1);
    EXPECT_EQ(c->FindChild(0)->Depth, c->Depth + 1);
    EXPECT_GE(c->MaxChildDepth, c->FindChild(2)->Depth);
    EXPECT_GE(window->MaxChildDepth, c->MaxChildDepth);
    // The first estimate of s (index 2 over the parent's deepest) exceeds c's subtree, so s
    // sits one above c itself.
    EXPECT_EQ(s->Depth, c->Depth + 1);
    EXPECT_EQ(a->Widget()->depth(), a->Depth);

    // An element that ignores depth keeps its own and raises nobody.
    auto lone = Window(Box("lone"));
    auto ignored = Plain(Leaf("i"));
    // Both fields are set before AddChild, so neither the adding nor the pass may replace the 500.
    // If it counted, the window's deepest child would be at least 500.
    ignored->IgnoreDepth = true;
    ignored->Depth = 500;
    lone->AddChild(ignored);
    lone->Update();
    EXPECT_EQ(ignored->Depth, 500);
    EXPECT_LT(lone->MaxChildDepth, 500);
}

TEST_F(QRWElementWidgetsTest, TemplateWidgetsDrawAboveTheElementsDepth) {
    Engine::GameObject* t = Engine::GameObject::CreateTemplate("Deep");
    // The template's depths are 0, 2 and 5. The offset is one past the deepest, 5+1=6, and at
    // element depth 10 the widgets move to 10, 12 and 15. If the inactive part at 5 were skipped,
    // the offset would be 3.
    t->AddComponent<Widgets::Widget>()->SetDepth(0);
    for (int depth : {2, 5}) {
        Engine::GameObject* part = Engine::GameObject::CreateTemplate("part");
        part->AddComponent<Widgets::Widget>()->SetDepth(depth);
        part->SetParent(t);
    }
    Engine::GameObject* off = t->GetChild(1);
    off->SetActive(false);  // inactive widgets count too
    Engine::Resources::Register("GUI/Prefabs/Deep", t);
    auto m = Box("e", {}, 10, 10);
    m->Style = "Deep";
    auto e = QRWElement::Make<QRWContainer>(m);
    EXPECT_EQ(e->PrefabDepthOffset, 6);
    e->Depth = 10;
    e->RecalculateDepth();
    const auto widgets = e->SceneObject()->GetComponentsInChildren<Widgets::Widget>(true);
    ASSERT_EQ(widgets.size(), 3u);
    EXPECT_EQ(widgets[0]->depth(), 10);
    EXPECT_EQ(widgets[1]->depth(), 12);
    EXPECT_EQ(widgets[2]->depth(), 15);
    EXPECT_EQ(e->MaxChildDepth, 15);
    EXPECT_EQ(e->ParentMaxDepth(), 10);
    // Restoring puts the template's own depths back, so the same widget goes from 15 to 5.
    e->RestorePrefabOriginalDepth();
    EXPECT_EQ(widgets[2]->depth(), 5);
}
